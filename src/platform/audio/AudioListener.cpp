/*
 * Each call looks up the current Audio service and forwards to it; with none, pause() reads false
 * and volume() reads 1, as if nothing were set.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/Audio.h"

namespace engine {

void AudioListener::SetPause(bool paused) {
    if (Audio* a = Audio::Current()) a->SetPaused(paused);
}

bool AudioListener::pause() {
    Audio* a = Audio::Current();
    return a && a->paused();
}

void AudioListener::SetVolume(float v) {
    if (Audio* a = Audio::Current()) a->SetVolume(v);
}

float AudioListener::volume() {
    Audio* a = Audio::Current();
    return a ? a->volume() : 1.0f;
}

}  // namespace engine
