/*
 * Checks how a PitchedVoice reads a clip: it advances by pitch times clip rate over device rate
 * for each output frame, blends between samples, and either wraps or falls silent at the end. The
 * ramp clip makes each output value reveal the position it was read from.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/PitchedVoice.h"

using namespace engine;

namespace {

// A ramp 0, 100, 200 ... so every output sample tells where in the clip it was read.
std::shared_ptr<AudioClip> Ramp(int n, int rate) {
    std::vector<int16_t> s(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        s[static_cast<size_t>(i)] = static_cast<int16_t>(i * 100);
    return AudioClip::FromSamples("ramp", rate, s);
}

std::vector<int16_t> Render(PitchedVoice& v, int frames, int channels, int rate) {
    // Filled with -1, a value the ramp never holds, so a sample that Render leaves unwritten shows
    // up.
    std::vector<int16_t> out(static_cast<size_t>(frames * channels), -1);
    v.Render(out.data(), frames, channels, rate);
    return out;
}

TEST(PitchedVoice, ResamplesToTheDeviceAtThePitch) {
    struct Case {
        const char* what;
        float pitch;
        bool loop;
        int deviceRate;
        std::vector<int16_t> expected;  // first channel of 6 frames
    };
    // Double pitch reads positions 0 and 2, then 4 is past the four samples and gives silence. At
    // twice the rate the step is 0.5, so position 0.5 gives 50.
    std::vector<Case> cases = {
        {"same rate", 1, false, 1000, {0, 100, 200, 300, 0, 0}},
        {"double pitch skips every other", 2, false, 1000, {0, 200, 0, 0, 0, 0}},
        {"device twice the rate interpolates", 1, false, 2000, {0, 50, 100, 150, 200, 250}},
        {"a loop wraps", 1, true, 1000, {0, 100, 200, 300, 0, 100}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        PitchedVoice v(Ramp(4, 1000), c.pitch, c.loop);
        auto out = Render(v, 6, 2, c.deviceRate);
        std::vector<int16_t> left;
        for (size_t i = 0; i < out.size(); i += 2) {
            left.push_back(out[i]);
            EXPECT_EQ(out[i], out[i + 1]);  // the same on both channels
        }
        EXPECT_EQ(left, c.expected);
        // At 2000 Hz six frames cover only three of the four samples, so that voice is not
        // finished yet.
        EXPECT_EQ(v.finished(), !c.loop && c.deviceRate == 1000);
    }
}

TEST(PitchedVoice, PitchChangesTakeEffectMidSoundAndZeroIsSilence) {
    PitchedVoice v(Ramp(10, 1000), 1, false);
    EXPECT_EQ(Render(v, 2, 1, 1000), (std::vector<int16_t>{0, 100}));
    v.SetPitch(3);
    // Two frames at pitch 1 leave the place at 2; pitch 3 reads there and then at 5.
    EXPECT_EQ(Render(v, 2, 1, 1000), (std::vector<int16_t>{200, 500}));
    v.SetPitch(0);
    // The place is now 8 of 10, so the zeros come from the pitch and not from the clip's end.
    EXPECT_EQ(Render(v, 2, 1, 1000), (std::vector<int16_t>{0, 0}));
    EXPECT_FALSE(v.finished());
}

}  // namespace
