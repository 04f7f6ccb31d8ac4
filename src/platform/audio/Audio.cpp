/*
 * Owns the sound backend, passes the global pause and volume on to it, and hands out clips by name
 * from a cache. The constructor puts a silent backend in place of a null one, so the other methods
 * call it unchecked. Pause and volume are also kept here, so they can be read back without asking
 * the backend.
 */
#include "platform/audio/Audio.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/audio/ClipSynth.h"
#include "platform/audio/MixerAudioBackend.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"

namespace engine {

Audio::Audio(std::unique_ptr<AudioBackend> backend) : sound(std::move(backend)) {
    if (!sound) sound = std::make_unique<NullAudioBackend>();
}

Audio::~Audio() = default;

std::unique_ptr<Audio> Audio::ForDevice() {
    std::string whyNot;
    if (auto mixer = MixerAudioBackend::Open(whyNot)) return std::make_unique<Audio>(std::move(mixer));
    Debug::LogWarning(fmt::format("Audio: no sound device ({}); the game runs silent", whyNot));
    return Silent();
}

std::unique_ptr<Audio> Audio::Silent() {
    return std::make_unique<Audio>(std::make_unique<NullAudioBackend>());
}

Audio* Audio::Current() {
    Engine* e = Engine::CurrentOrNull();
    return e ? e->GetService<Audio>() : nullptr;
}

void Audio::SetPaused(bool paused) {
    globalPause = paused;
    sound->SetGlobalPause(paused);
}

void Audio::SetVolume(float volume) {
    masterVolume = std::clamp(volume, 0.0f, 1.0f);
    sound->SetMasterVolume(masterVolume);
}

std::shared_ptr<AudioClip> Audio::Clip(std::string_view name) {
    if (auto it = clips.find(name); it != clips.end()) return it->second;
    std::shared_ptr<AudioClip> clip;
    // A file wins over a generator of the same name. One that is found but cannot be read gives
    // null; the generator is not tried then.
    if (!AudioClip::FindAsset(name).empty())
        clip = AudioClip::Load(name);
    else if (ClipSynth::Make(name))
        clip = AudioClip::Synth(name);
    else
        Debug::LogWarning(
            fmt::format("Audio: no sound '{}' (no assets/sounds/{}.wav, no generator)", name, name));
    // Null is stored too, so asking again for a missing name neither searches nor warns a second
    // time.
    clips.emplace(std::string(name), clip);
    return clip;
}

}  // namespace engine
