#include "content/menus/Music.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "menus/MusicPlayer.h"
#include "menus/SoundSettings.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"

namespace content {

namespace {

constexpr int kRate = 22050;
constexpr float kTwoPi = 6.28318530718f;

struct Tune {
    const char* name;
    float beat;              // seconds per note
    float drone;             // Hz of the bass under it; 0: none
    std::vector<int> notes;  // semitones above A3 (220 Hz); -100: a rest
};

const Tune kTunes[] = {
    {"trail", 0.4f, 110, {0, 3, 5, 7, 10, 7, 5, 3, 0, -100, 5, 7, 10, 12, 10, 7, 5, 3, 5, -100}},
    {"dusk", 0.55f, 98, {-2, 3, 5, -100, 3, -2, 0, -100, 5, 7, 3, -100, 0, -2, -5, -100}},
    {"camp", 0.35f, 110, {0, 0, 7, 7, 5, 3, 5, -100, 3, 3, 5, 7, 3, 0, -2, -100, 0, 3, 5, 7, 10, 7, 5, 0}},
    {"pause", 0.7f, 82.4f, {7, 3, 0, -100, 5, 3, -2, -100}},
    {"leaderboard", 0.3f, 110, {0, 3, 5, 7, 10, 12, -100, 12, 10, 12, 15, -100, 12, 10, 7, 5, 7, -100}},
};

std::vector<int16_t> Render(const Tune& tune) {
    const int perNote = static_cast<int>(tune.beat * kRate);
    const size_t n = tune.notes.size() * static_cast<size_t>(perNote);
    std::vector<int16_t> out(n);
    // The drone's pitch is rounded to whole cycles over the clip, so the loop joins.
    const float seconds = static_cast<float>(n) / kRate;
    const float drone = std::round(tune.drone * seconds) / seconds;
    for (size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kRate;
        const int k = tune.notes[i / static_cast<size_t>(perNote)];
        const float u = static_cast<float>(i % static_cast<size_t>(perNote)) / kRate;  // into the note
        float v = 0.14f * std::sin(kTwoPi * drone * t) * (0.8f + 0.2f * std::sin(kTwoPi * t / seconds));
        if (k > -100) {
            const float f = 220.0f * std::pow(2.0f, static_cast<float>(k) / 12.0f);
            // A pluck: a fast rise, a decay that is silent by the end of the beat.
            const float env = std::min(1.0f, u / 0.01f) * std::exp(-u * 5.0f) * (1 - u / tune.beat);
            v += env * (0.45f * std::sin(kTwoPi * f * u) + 0.15f * std::sin(kTwoPi * 2 * f * u));
        }
        out[i] = static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 20000));
    }
    return out;
}

}  // namespace

std::shared_ptr<engine::AudioClip> MusicClip(std::string_view name) {
    for (const Tune& tune : kTunes)
        if (name == tune.name)
            return engine::AudioClip::FromSamples("music_" + std::string(name), kRate, Render(tune));
    return nullptr;
}

MusicPlayer& AddMusicPlayer(engine::Scene& scene, const std::vector<std::string_view>& playlist) {
    engine::GameObject& root = scene.CreateObject("MusicPlayer");
    auto source = [&](const char* name, bool loop) -> engine::AudioSource& {
        auto& s = scene.CreateObject(name, &root.transform()).AddComponent<engine::AudioSource>();
        s.playOnAwake = false;
        s.loop = loop;
        s.volume = 0.5f;
        return s;
    };
    auto& player = root.AddComponent<MusicPlayer>();
    player.gameMusic = &source("GameMusic", false);  // the player moves on when a clip ends
    player.pauseMusic = &source("PauseMusic", true);
    player.pauseMusic->ignoreListenerPause = true;  // heard while the pause holds every other sound
    for (std::string_view name : playlist)
        player.audioClipGame.push_back(MusicClip(name));
    player.audioClipPause = MusicClip("pause");
    player.audioClipLeaderboard = MusicClip("leaderboard");
    // The stored volumes and mute hold for this scene's music and every other sound in it.
    root.AddComponent<SoundSettings>().music = {player.gameMusic, player.pauseMusic};
    return player;
}

}  // namespace content
