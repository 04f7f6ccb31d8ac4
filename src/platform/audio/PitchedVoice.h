// One playing sound, resampled to the device's rate at a pitch that may change while it
// plays (the engine hum follows the car's speed). Render runs on the audio thread; the
// setters are called from the game's thread, so what they touch is atomic.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

namespace engine {

class AudioClip;

class PitchedVoice {
public:
    PitchedVoice(std::shared_ptr<const AudioClip> clip, float pitch, bool loop);

    void SetPitch(float p) { pitch.store(p, std::memory_order_relaxed); }
    void SetLoop(bool l) { loop.store(l, std::memory_order_relaxed); }
    bool finished() const { return done.load(std::memory_order_relaxed); }

    // Writes `frames` interleaved frames of `channels` 16-bit samples at `deviceRate`.
    // Past the end of a sound that does not loop it writes silence.
    void Render(int16_t* out, int frames, int channels, int deviceRate);

private:
    std::shared_ptr<const AudioClip> clip;
    std::atomic<float> pitch;
    std::atomic<bool> loop;
    std::atomic<bool> done{false};
    double position = 0;  // in clip samples; the audio thread's alone
};

}  // namespace engine
