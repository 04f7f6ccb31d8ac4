// The trigger around a vehicle's door: it offers the enter button to the walking hunter. Its
// transform is where the hunter waits while driving and where he is put back.
#pragma once

#include <string>

#include "hunt/BoardingController.h"
#include "platform/engine/Engine.h"

class CarEntrance : public engine::Behaviour {
public:
    const std::string playerTag = "PlayerFPS";
    // The level whose button it shows: the controller that takes the car puts itself here;
    // until then, the newer controller's `Instance`.
    engine::Ref<BoardingController> level;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void ShowEnterButton(bool show);
};
