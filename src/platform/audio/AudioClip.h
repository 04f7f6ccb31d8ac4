// A sound: mono 16-bit samples at a sample rate. Loaded by name from assets/sounds/<name>.wav
// (any WAV SDL reads, turned into mono 16-bit), or synthesised by name for the sounds the game
// makes itself ("engine", "coin", "click", "horn", "shot", "ambient", "beep").
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip {
public:
    std::string name;
    int frequency = 22050;         // samples per second
    std::vector<int16_t> samples;  // mono

    float length() const {  // seconds
        return frequency > 0 ? static_cast<float>(samples.size()) / static_cast<float>(frequency) : 0.0f;
    }

    // assets/sounds/<name>.wav; a warning with the cause and null when it cannot be read.
    static std::shared_ptr<AudioClip> Load(std::string_view name);
    static std::shared_ptr<AudioClip> LoadFile(const std::filesystem::path& path, std::string name);
    // A generated sound; a warning and null for a name no generator knows.
    static std::shared_ptr<AudioClip> Synth(std::string_view name);
    static std::shared_ptr<AudioClip> FromSamples(std::string name, int frequency,
                                                  std::vector<int16_t> samples);

    // Where <name>.wav is (the source tree's assets first, then ./assets), or empty.
    static std::filesystem::path FindAsset(std::string_view name);
};

}  // namespace engine
