// Holds the scene's sound to the stored settings: the music's volume, the effects' volume
// (every other source, scaled from the volume it was authored with) and the mute. Sources
// that appear later are caught by a look round every second, made only once a source has
// been made since the last.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace engine {
class AudioSource;
}

class SoundSettings : public engine::Behaviour {
public:
    static constexpr float kMusicDefault = 0.5f;
    static constexpr float kEffectsDefault = 1;

    // Authored with the scene: the music's own sources.
    std::vector<engine::Ref<engine::AudioSource>> music;

    static float MusicVolume();
    static float EffectsVolume();
    static bool Muted();

    void Apply();  // now, after a change in the settings

    void Start() override;
    void Update() override;

private:
    struct Effect {
        engine::Ref<engine::AudioSource> source;
        float authored;  // its volume before the setting
    };
    std::unordered_map<const engine::AudioSource*, Effect> effects;
    float sinceLook = 0;       // unscaled seconds since the last look round
    uint64_t sourcesSeen = 0;  // sources made when the scene was last walked
};
