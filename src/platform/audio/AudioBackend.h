// What plays the sound: SDL2_mixer on a real device, or nothing at all. The sources keep
// their own time in game time, so a backend only makes noise: whether a source is playing
// never depends on which backend runs.
#pragma once

#include <memory>

namespace engine {

class AudioClip;

struct VoiceSettings {
    float volume = 1;  // 0..1, mute already applied
    float pitch = 1;   // playback rate
    bool loop = false;
    bool ignorePause = false;  // plays on through the global pause (the pause menu's own music)
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;  // "mixer", "null"

    // A voice id (> 0), or 0 when nothing could be started (the source still keeps time).
    virtual int Start(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings, bool paused) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetPaused(int voice, bool paused) = 0;
    virtual void Change(int voice, const VoiceSettings& settings) = 0;
    virtual void SetGlobalPause(bool paused) = 0;  // voices paused on their own stay paused after it
    virtual void SetMasterVolume(float volume) = 0;
    virtual int activeVoices() const = 0;
};

}  // namespace engine
