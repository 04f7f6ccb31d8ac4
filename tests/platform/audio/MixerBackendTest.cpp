// The SDL2_mixer backend on SDL's dummy driver, which consumes sound in real time without a
// sound card. Skipped, with the reason, where no device opens at all.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/MixerAudioBackend.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class MixerBackend : public testing_support::EngineTest {
protected:
    void SetUp() override {
        // SDL reads the driver name when the device is opened, so this has to come before Open.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string whyNot;
        auto backend = MixerAudioBackend::Open(whyNot);
        if (!backend) GTEST_SKIP() << "no audio device opens here: " << whyNot;
        // The raw pointer is taken before the backend is moved into the Audio service, which owns
        // it from then on; mixer is valid only as long as that service.
        mixer = backend.get();
        audio = &engine().AddService(std::make_unique<Audio>(std::move(backend)));
    }
    MixerAudioBackend* mixer = nullptr;
    Audio* audio = nullptr;
};

TEST_F(MixerBackend, KeepsTheSameTimeAsTheSilentBackendAndPausesTheChannel) {
    EXPECT_STREQ(audio->backendName(), "mixer");
    EXPECT_GT(mixer->deviceRate(), 0);
    AudioSource* s = nullptr;
    engine().Build([&] {
        s = &Create("Coin").AddComponent<AudioSource>();
        s->clip = AudioClip::Synth("coin");  // 0.35 s
        s->playOnAwake = false;
    });
    s->Play();
    EXPECT_EQ(mixer->activeVoices(), 1);
    StepSeconds(0.2f);
    AudioListener::SetPause(true);
    // The first voice started gets channel 1.
    EXPECT_TRUE(mixer->ChannelPaused(1));
    StepSeconds(1);  // game frames only: no wall-clock wait
    EXPECT_TRUE(s->isPlaying());
    AudioListener::SetPause(false);
    EXPECT_FALSE(mixer->ChannelPaused(1));
    s->pitch = 1.5f;  // passed on while playing, and its clock runs faster too
    // The clip lasts 0.35 s and 0.2 s have played. At pitch 1.5 this step adds 0.075, giving
    // 0.275, and the next adds 0.09, giving 0.365 and the end. At pitch 1 the total would be 0.31
    // and the source would still be playing.
    StepSeconds(0.05f);
    EXPECT_TRUE(s->isPlaying());
    StepSeconds(0.06f);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(mixer->activeVoices(), 0);
}

TEST_F(MixerBackend, ASourceThatIgnoresTheGlobalPausePlaysOnThroughIt) {
    AudioSource *effect = nullptr, *tune = nullptr;
    engine().Build([&] {
        effect = &Create("Engine").AddComponent<AudioSource>();
        tune = &Create("PauseTune").AddComponent<AudioSource>();
        for (AudioSource* s : {effect, tune}) {
            s->clip = AudioClip::Synth("ambient");
            s->loop = true;
            s->playOnAwake = false;
        }
        tune->ignoreListenerPause = true;
    });
    effect->Play();
    AudioListener::SetPause(true);
    tune->Play();  // started while paused
    // Channels follow the order of the Play calls: effect has 1 and tune has 2.
    EXPECT_TRUE(mixer->ChannelPaused(1));
    EXPECT_FALSE(mixer->ChannelPaused(2));
    StepSeconds(0.5f);
    EXPECT_GT(tune->time(), 0.4f);
    // The effect was paused before any frame was stepped, so its clock has not moved, while the
    // tune's has.
    EXPECT_EQ(effect->time(), 0);
    AudioListener::SetPause(false);
    AudioListener::SetPause(true);  // a second pause finds it playing too
    EXPECT_FALSE(mixer->ChannelPaused(2));
    EXPECT_TRUE(mixer->ChannelPaused(1));
}

}  // namespace

class NoDevice : public testing_support::EngineTest {};

TEST_F(NoDevice, MeansOneWarningAndSilenceNeverAFailedStart) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    auto audio = Audio::ForDevice();
    // The environment belongs to the whole process, so a working driver is put back for later
    // tests before any check can end this one.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(audio);
    EXPECT_STREQ(audio->backendName(), "null");
    // An exact count, so a second message about the same failure would be caught.
    ASSERT_EQ(log().Lines().size(), 1u);
    EXPECT_EQ(log().Lines()[0].level, LogLevel::Warning);
    EXPECT_NE(log().Lines()[0].text.find("the game runs silent"), std::string::npos);
}

// SDL's disk driver writes the mixed output to a file: the voices' samples really reach it.
class MixerToDisk : public testing_support::EngineTest {};

TEST_F(MixerToDisk, AVoiceIsHeardAndSilenceIsSilent) {
    const auto file = dataDir() / "out.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    std::string whyNot;
    auto backend = MixerAudioBackend::Open(whyNot);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!backend) GTEST_SKIP() << "the disk audio driver does not open here: " << whyNot;
    const int rate = backend->deviceRate(), channels = backend->deviceChannels();
    // A frame is one 16-bit sample, 2 bytes, for each channel.
    const size_t frameBytes = static_cast<size_t>(2 * channels);
    auto written = [&] {
        // The error code overload keeps a file that does not exist yet from throwing; it counts as
        // 0 bytes.
        std::error_code ec;
        auto n = std::filesystem::file_size(file, ec);
        return ec ? size_t{0} : static_cast<size_t>(n);
    };
    // Silence first, so the sound starts at a known place; the driver runs on the wall clock.
    auto waitFor = [&](size_t bytes) {
        // Gives up after 300 waits of 10 ms, about 3 s, and returns whatever size was reached, so
        // a stalled driver can't hang the test.
        for (int i = 0; i < 300 && written() < bytes; ++i)
            SDL_Delay(10);
        return written();
    };
    // A tenth of a second of output: at 44100 Hz in stereo that would be 4410 frames of 4 bytes,
    // or 17640 bytes.
    const size_t quiet = waitFor(static_cast<size_t>(rate / 10) * frameBytes);
    int voice = backend->Start(AudioClip::Synth("beep"), {1, 1, true}, false);
    ASSERT_GT(voice, 0);
    waitFor(quiet + static_cast<size_t>(rate / 5) * frameBytes);
    backend.reset();  // closes the file

    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Halving the size drops an odd last byte, so the copy below never reads past the end of
    // bytes.
    std::vector<int16_t> pcm(bytes.size() / 2);
    std::memcpy(pcm.data(), bytes.data(), pcm.size() * 2);
    auto peak = [&](size_t from, size_t to) {
        int p = 0;
        for (size_t i = from; i < std::min(to, pcm.size()); ++i)
            p = std::max(p, std::abs(static_cast<int>(pcm[i])));
        return p;
    };
    const size_t quietSamples = quiet / 2;
    // Only the first half of the quiet stretch is checked, which leaves a margin before the place
    // where the voice was started.
    EXPECT_EQ(peak(0, quietSamples / 2), 0);
    EXPECT_GT(peak(quietSamples, pcm.size()), 5000);
}
