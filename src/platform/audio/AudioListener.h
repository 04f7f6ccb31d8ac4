// The ears of the scene, usually on the camera, and the switches over all sound: the global
// pause (every source stops where it is and carries on when unpaused) and the master volume.
// Without an Audio service the switches do nothing.
#pragma once

#include "platform/engine/Behaviour.h"

namespace engine {

class AudioListener : public Behaviour {
public:
    static void SetPause(bool paused);
    static bool pause();
    static void SetVolume(float volume);  // 0..1
    static float volume();
};

}  // namespace engine
