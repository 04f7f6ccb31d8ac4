/*
 * Checks that an AudioSource keeps its place in a clip by game time, with no sound device needed.
 * Tests start a source, step frames, and compare isPlaying and time with what the clip's length,
 * pitch, looping and pauses allow. The silent backend's voice count shows that a source holds a
 * voice only while it should.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// A 1 s clip (100 samples at 100 Hz) on a silent backend.
class AudioSourceTest : public testing_support::EngineTest {
protected:
    AudioSourceTest() { audio = &engine().AddService(Audio::Silent()); }
    // Build has run the lambda and brought the source to life by the time it returns, so with
    // playOnAwake set the caller receives a source that is already playing.
    AudioSource& Make(bool playOnAwake = false) {
        AudioSource* s = nullptr;
        engine().Build([&] {
            s = &Create("Car").AddComponent<AudioSource>();
            s->clip = AudioClip::FromSamples("hum", 100, std::vector<int16_t>(100, 1000));
            s->playOnAwake = playOnAwake;
        });
        return *s;
    }
    Audio* audio = nullptr;
};

TEST_F(AudioSourceTest, APlayingSourceReportsPlayingForItsClipsLengthOfGameTime) {
    struct Case {
        const char* what;
        std::function<void(AudioSource&)> during;  // after 0.25 s
        float more;                                // seconds of frames after that
        bool playing;
        float time;  // place in the clip after all
    };
    // Every case has played 0.25 s before its change. The loop then reaches 0.25 + 1.5 = 1.75 s,
    // which wraps to 0.75; double pitch reaches 0.25 + 2 * 0.35 = 0.95. A source that runs out or
    // is stopped reports time 0, while a paused one keeps 0.25.
    std::vector<Case> cases = {
        {"runs out", [](auto&) {}, 0.75f, false, 0},
        {"just short of the end", [](auto&) {}, 0.7f, true, 0.95f},
        {"time scale 0 stops the clock", [](auto&) { Time::SetTimeScale(0); }, 5, true, 0.25f},
        {"global pause stops it too", [](auto&) { AudioListener::SetPause(true); }, 5, true, 0.25f},
        {"its own pause reports not playing", [](auto& s) { s.Pause(); }, 5, false, 0.25f},
        {"a loop goes round", [](auto& s) { s.loop = true; }, 1.5f, true, 0.75f},
        {"double pitch plays twice as fast", [](auto& s) { s.pitch = 2; }, 0.35f, true, 0.95f},
        {"stop", [](auto& s) { s.Stop(); }, 0.1f, false, 0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The time scale and the global pause outlast a case, so both are put back before the next
        // source starts.
        Time::SetTimeScale(1);
        AudioListener::SetPause(false);
        auto& s = Make();
        s.Play();
        StepSeconds(0.25f);
        ASSERT_TRUE(s.isPlaying());
        c.during(s);
        StepSeconds(c.more);
        EXPECT_EQ(s.isPlaying(), c.playing);
        EXPECT_NEAR(s.time(), c.time, 1e-3);
    }
}

TEST_F(AudioSourceTest, PausesResumeWhereTheyWere) {
    auto& s = Make(true);  // plays when it goes live
    EXPECT_TRUE(s.isPlaying());
    StepSeconds(0.5f);
    AudioListener::SetPause(true);
    EXPECT_TRUE(AudioListener::pause());
    StepSeconds(2);
    AudioListener::SetPause(false);
    s.Pause();
    StepSeconds(2);
    s.UnPause();
    EXPECT_TRUE(s.isPlaying());
    // Only unpaused time counts: 0.5 + 0.45 = 0.95 s is still inside the 1 s clip, and the next
    // 0.1 s passes its end. Either 2 s pause would have finished the clip had it counted.
    StepSeconds(0.45f);
    EXPECT_TRUE(s.isPlaying());
    StepSeconds(0.1f);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(audio->backend().activeVoices(), 0);  // its voice went with it
}

TEST_F(AudioSourceTest, VoicesFollowTheSourceLife) {
    auto& s = Make();
    s.Play();
    EXPECT_EQ(audio->backend().activeVoices(), 1);
    s.Play();  // from the start again, still one voice
    EXPECT_EQ(audio->backend().activeVoices(), 1);
    s.gameObject().SetActive(false);  // a deactivated source stops
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(audio->backend().activeVoices(), 0);
    s.Play();
    EXPECT_TRUE(log().Contains("Can not play a disabled audio source"));
    EXPECT_FALSE(s.isPlaying());
}

class NoAudioService : public testing_support::EngineTest {};

TEST_F(NoAudioService, SourcesStillKeepTime) {
    AudioSource* s = nullptr;
    engine().Build([&] {
        s = &Create("Horn").AddComponent<AudioSource>();
        s->clip = AudioClip::FromSamples("horn", 100, std::vector<int16_t>(50, 1));
    });
    // playOnAwake was left at its default, which starts the source. The clip is 50 samples at 100
    // Hz, so it ends after 0.4 + 0.1 = 0.5 s.
    EXPECT_TRUE(s->isPlaying());
    StepSeconds(0.4f);
    EXPECT_TRUE(s->isPlaying());
    StepSeconds(0.1f);
    EXPECT_FALSE(s->isPlaying());
    AudioListener::SetPause(true);  // nowhere to keep it
    EXPECT_FALSE(AudioListener::pause());
}

}  // namespace
