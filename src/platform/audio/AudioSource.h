// A sound an object plays: its clip, volume, pitch and loop, Play / Stop / Pause. The source
// keeps its own place in the clip in scaled game time, so it reports playing for exactly the
// clip's length (divided by the pitch) on any backend, and a one-shot never ends at time
// scale 0 or during the global pause, which it sits out still reporting playing.
// Pause() is the source's own: it reports not playing until UnPause() carries on from there.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Behaviour.h"

namespace engine {

class AudioSource final : public Behaviour {
public:
    AudioSource();
    // How many sources the current engine has made so far: a reader keeping its own list of
    // them need look round the scene again only once this has grown.
    static uint64_t MadeCount();

    // Authored with the object.
    std::shared_ptr<AudioClip> clip;  // what Play plays; may be empty
    bool playOnAwake = true;          // plays each time the source goes live
    bool loop = false;
    bool mute = false;
    bool ignoreListenerPause = false;  // plays on through the global pause: the pause menu's tune
    float volume = 1;                  // 0..1
    float pitch = 1;                   // playback rate, 0..3: the engine hum follows the speed with it

    void Play();  // from the start, also when already playing
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const { return playing && !paused; }
    float time() const { return position; }  // seconds into the clip

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    VoiceSettings Wanted() const;
    void ReleaseVoice();

    // ---- run-time ----
    bool playing = false;
    bool paused = false;
    float position = 0;
    int startFrame = -1;  // the frame Play was called in: time runs from the next one
    int voice = 0;        // the backend's voice, 0 when silent
    VoiceSettings sent;   // what the backend was last told
};

}  // namespace engine
