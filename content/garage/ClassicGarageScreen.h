// Keeps the single-screen garage's widgets in step with the car on show: its name, the
// price with its preface, and the locked, buy, select and "selected" states, through the
// widget operations of GarageGUIController. It looks once a frame and touches the widgets
// only when the shown car, the choice or the lock changed.
#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace engine {
class Text;
}
class GarageController;
class GarageGUIController;

namespace content {

class ClassicGarageScreen : public engine::Behaviour {
public:
    engine::Ref<GarageController> controller;
    engine::Ref<GarageGUIController> gui;
    engine::Ref<engine::Text> carName;

    void LateUpdate() override;

private:
    int shown = -1, selected = -1, locked = -1;
};

}  // namespace content
