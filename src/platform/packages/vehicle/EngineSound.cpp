/*
 * Drives a looping AudioSource from the car's revs: Awake finds or adds the source, and Update
 * starts, stops and tunes it each frame.
 */
#include "platform/packages/vehicle/EngineSound.h"

#include <algorithm>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/packages/vehicle/DriveController.h"

namespace engine {

void EngineSound::Awake() {
    car = GetComponent<DriveController>();
    AudioSource* s = GetComponent<AudioSource>();
    if (!s) {
        s = &gameObject().AddComponent<AudioSource>();
        s->playOnAwake = false;
    }
    // A clip already set on the source wins over the stock one.
    if (!s->clip)
        if (Audio* audio = Audio::Current()) s->clip = audio->Clip("engine");
    s->loop = true;
    source = s;
}

void EngineSound::Update() {
    if (!car || !source) return;
    if (!car->engineRunning) {
        if (source->isPlaying()) source->Stop();
        return;
    }
    if (!source->isPlaying()) source->Play();
    // With the default range, 3450 revs give t = 0.5: pitch 1.2 and 0.8 of the set volume.
    const float t = std::clamp((car->Rpm() - idleRpm) / (redLineRpm - idleRpm), 0.0f, 1.0f);
    source->pitch = idlePitch + (maxPitch - idlePitch) * t;
    source->volume = volume * (0.6f + 0.4f * t);
}

}  // namespace engine
