// Sound through SDL2_mixer. Each voice holds a mixer channel playing a silent loop, and a
// channel effect writes the voice's own resampled samples into it: that gives every sound a
// pitch that can change while it plays, while the mixer does channels, volume and pause.
//
// Whether a voice is still "playing" is never read back from the mixer (its callbacks come
// from the audio thread and it runs on the wall clock); the sources keep game time.
#pragma once

#include <memory>
#include <string>

#include "platform/audio/AudioBackend.h"

namespace engine {

class MixerAudioBackend : public AudioBackend {
public:
    // Opens the default device; null with the reason in whyNot when there is none.
    static std::unique_ptr<MixerAudioBackend> Open(std::string& whyNot);
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    const char* name() const override { return "mixer"; }
    int Start(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings, bool paused) override;
    void Stop(int voice) override;
    void SetPaused(int voice, bool paused) override;
    void Change(int voice, const VoiceSettings& settings) override;
    void SetGlobalPause(bool paused) override;
    void SetMasterVolume(float volume) override;
    int activeVoices() const override;

    int deviceRate() const;
    int deviceChannels() const;
    bool ChannelPaused(int voice) const;  // the mixer's own view, for checks

    struct Impl;  // SDL state, known only to the source file
    explicit MixerAudioBackend(std::unique_ptr<Impl> impl);

private:
    std::unique_ptr<Impl> mix;
};

}  // namespace engine
