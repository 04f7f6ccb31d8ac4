// The driving display's speed readout: the car's speed in whole km/h.
#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace engine {

class DriveController;
class Text;

class SpeedText : public Behaviour {
public:
    Ref<DriveController> car;  // empty: the car of the first live drive controller
    Ref<Text> text;            // empty: the Text on this object

    void Update() override;
};

}  // namespace engine
