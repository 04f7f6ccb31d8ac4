// The parent of a group of markers or pickups: switching the group on re-arms every one.
#pragma once

#include "platform/engine/Behaviour.h"

class CheckPoints : public engine::Behaviour {
public:
    void OnEnable() override;
};
