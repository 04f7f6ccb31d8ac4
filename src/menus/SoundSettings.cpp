/*
 * Apply reads the stored settings and sets the listener, the music sources and all other sources
 * from them. It runs at start, about once a second from Update, and at once when called from
 * outside.
 */
#include "menus/SoundSettings.h"

#include <algorithm>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/system/PrefStore.h"
#include "progress/PrefArrays.h"
#include "progress/PrefKeys.h"
#include "progress/Prefs.h"

namespace {
constexpr float kLookEvery = 1;  // seconds of real time

float Stored(std::string_view key, float fallback) {
    auto* store = Prefs::Store();
    // Clamped on reading: a stored 1.4 counts as 1.
    return std::clamp(store ? store->GetFloat(key, fallback) : fallback, 0.0f, 1.0f);
}
}  // namespace

float SoundSettings::MusicVolume() {
    return Stored(PrefKeys::MusicVolume, kMusicDefault);
}

float SoundSettings::EffectsVolume() {
    return Stored(PrefKeys::EffectsVolume, kEffectsDefault);
}

bool SoundSettings::Muted() {
    return PrefArrays::GetBool(PrefKeys::Mute, false);
}

void SoundSettings::Start() {
    Apply();
}

void SoundSettings::Update() {
    // Unscaled time, so the look round goes on at time scale 0.
    sinceLook += engine::Time::unscaledDeltaTime();
    if (sinceLook < kLookEvery) return;
    Apply();
}

void SoundSettings::Apply() {
    sinceLook = 0;
    engine::AudioListener::SetVolume(Muted() ? 0.0f : 1.0f);
    const float musicVolume = MusicVolume(), effectsVolume = EffectsVolume();
    for (auto& m : music)
        if (m) m->volume = musicVolume;
    // Dropped first, as the loop at the end uses each source unchecked.
    std::erase_if(effects, [](const auto& e) { return !e.second.source; });
    // The scene is walked only when a source has been made since: a herd of thousands is
    // not looked through every second for nothing new.
    if (const uint64_t made = engine::AudioSource::MadeCount(); made != sourcesSeen) {
        sourcesSeen = made;
        // A source already known keeps its first authored volume, so scaling never compounds: 0.8
        // at a setting of 0.5 gives 0.4 every time.
        for (auto* s : engine::Engine::Current().FindObjectsOfType<engine::AudioSource>(true))
            effects.try_emplace(s, Effect{s, s->volume});
    }
    // Music sources are in the map too and are passed over here.
    for (auto& [source, effect] : effects)
        if (std::none_of(music.begin(), music.end(), [s = source](const auto& m) { return m.get() == s; }))
            effect.source->volume = effect.authored * effectsVolume;
}
