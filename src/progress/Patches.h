// Remembers which build last ran, so a later build can tell an upgrade from a fresh install.
// This build has no upgrade step: it only notes the old code and records its own.
#pragma once

#include "platform/engine/Behaviour.h"

class Patches : public engine::Behaviour {
public:
    // Authored with the scene.
    int newVersionCode = 0;  // version code of this build

    // ---- run time ----
    int oldVersionCode = 0;  // code stored by the build that ran before; 0 on a fresh install

    void Start() override;
};
