// The finish line, on the scene object "Finish": one passed-flag per gate, taken only in
// driving order, and "RaceOver" to the "GUIController" object when the car reaches it with
// every gate passed. A gate driven through out of turn has to be driven through again.
#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/EventList.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

class FinishTrigger : public engine::Behaviour {
public:
    // Authored with the course.
    std::vector<bool> checkpoint;      // one flag per gate, index = the gate's id; all false at the start
    engine::EventList<> onGatePassed;  // after a gate counted (the HUD's counter listens)

    void SetCheckPointState(int _id);
    bool AllCheckPointsChecked() const;
    int PassedCount() const;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    // ---- run time ----
    engine::Ref<engine::GameObject> guiController;  // "GUIController", found once
};
