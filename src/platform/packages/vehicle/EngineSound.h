// The 4x4's engine hum: a looping clip whose pitch and volume follow the engine's revs, and
// silence while the engine is off.
#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace engine {

class AudioSource;
class DriveController;

class EngineSound : public Behaviour {
public:
    float idlePitch = 0.6f;   // pitch at idle revs
    float maxPitch = 1.8f;    // pitch at the red line
    float idleRpm = 900;      // revs of idlePitch
    float redLineRpm = 6000;  // revs of maxPitch
    float volume = 0.5f;      // 0..1 while running

    void Awake() override;
    void Update() override;

private:
    Ref<DriveController> car;
    Ref<AudioSource> source;
};

}  // namespace engine
