// On a panel that covers the playing screen (the statistics): shown over a paused or ended
// hunt, the on-foot and driving displays under it are switched off, and the ones that were on
// come back when it goes.
#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

class CoverDisplays : public engine::Behaviour {
public:
    // Authored with the level.
    std::vector<engine::Ref<engine::GameObject>> displays;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<engine::Ref<engine::GameObject>> hidden;
};
