/*
 * Checks where sounds come from: files loaded by name, generators that compute samples, and the
 * Audio service that looks in both and remembers the result. A name that can't be found gives a
 * null clip and a log line, not a failure.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/ClipSynth.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class AudioClipTest : public testing_support::EngineTest {};

TEST_F(AudioClipTest, ShippedSoundsLoadByName) {
    auto chime = AudioClip::Load("chime");
    ASSERT_TRUE(chime);
    EXPECT_EQ(chime->frequency, 22050);
    EXPECT_NEAR(chime->length(), 0.3f, 1e-3);
    int peak = 0;
    for (int16_t v : chime->samples)
        peak = std::max(peak, std::abs(static_cast<int>(v)));
    // A file that loads with the right length could still hold silence, so the loudest sample is
    // checked as well.
    EXPECT_GT(peak, 8000);

    EXPECT_EQ(AudioClip::Load("no-such-sound"), nullptr);
    EXPECT_TRUE(log().Contains("Audio: no sound file assets/sounds/no-such-sound.wav"));
}

TEST_F(AudioClipTest, EveryGeneratorMakesASoundThatIsNotSilent) {
    for (auto name : ClipSynth::Names()) {
        SCOPED_TRACE(name);
        auto clip = AudioClip::Synth(name);
        ASSERT_TRUE(clip);
        EXPECT_GT(clip->length(), 0.02f);
        EXPECT_LT(clip->length(), 4.5f);  // kept small
        auto [lo, hi] = std::minmax_element(clip->samples.begin(), clip->samples.end());
        // Measures the swing from lowest to highest sample, so a constant offset does not pass as
        // sound.
        EXPECT_GT(*hi - *lo, 4000);
        EXPECT_EQ(clip->samples, AudioClip::Synth(name)->samples);  // the same every run
    }
    EXPECT_EQ(AudioClip::Synth("kazoo"), nullptr);
    EXPECT_TRUE(log().Contains("Audio: no generator for sound 'kazoo'"));
}

TEST_F(AudioClipTest, TheServiceFindsFilesThenGeneratorsAndLoadsEachOnce) {
    auto& audio = engine().AddService(Audio::Silent());
    auto tick = audio.Clip("tick");
    ASSERT_TRUE(tick);
    EXPECT_NEAR(tick->length(), 0.04f, 1e-3);
    // The same pointer comes back, so the second request did not make a new clip.
    EXPECT_EQ(audio.Clip("tick"), tick);
    ASSERT_TRUE(audio.Clip("engine"));
    EXPECT_NEAR(audio.Clip("engine")->length(), 1, 1e-3);
    EXPECT_EQ(audio.Clip("kazoo"), nullptr);
    EXPECT_EQ(audio.Clip("kazoo"), nullptr);
    // Two requests give one message: a failed lookup is reported the first time only.
    EXPECT_EQ(log().Count("Audio: no sound 'kazoo' (no assets/sounds/kazoo.wav, no generator)"), 1);
}

}  // namespace
