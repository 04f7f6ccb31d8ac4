// A one-shot marker on a course: the player's car collects it once, the announcer on "Main
// Camera" praises and counts it, and the marker is gone.
#pragma once

#include "platform/engine/Behaviour.h"

class CheckPoint : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider& other) override;

private:
    // ---- run time ----
    bool check = false;  // collected: a second collider in the same step announces nothing
};
