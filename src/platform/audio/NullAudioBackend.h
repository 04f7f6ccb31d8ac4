// Silence, for headless runs and machines without a sound card. It still hands out voices
// and counts them, so the rest of the game cannot tell.
#pragma once

#include <set>

#include "platform/audio/AudioBackend.h"

namespace engine {

class NullAudioBackend : public AudioBackend {
public:
    const char* name() const override { return "null"; }
    int Start(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings, bool paused) override;
    void Stop(int voice) override { voices.erase(voice); }
    void SetPaused(int, bool) override {}
    void Change(int, const VoiceSettings&) override {}
    void SetGlobalPause(bool) override {}
    void SetMasterVolume(float) override {}
    int activeVoices() const override { return static_cast<int>(voices.size()); }

private:
    std::set<int> voices;
    int nextVoice = 1;
};

}  // namespace engine
