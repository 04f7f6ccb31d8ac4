// A zone that runs scene-authored calls when a collider of the given tag comes in or goes
// out. The tag is the collider's own object's, not its root's; a disabled zone runs nothing.
#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/EventList.h"

class UniversalTrigger : public engine::Behaviour {
public:
    // Authored with the scene.
    std::string tag;                        // of the colliders that count
    bool sceneObjectActiveInStart = false;  // the zone's object is switched to this at start
    engine::EventList<> onTriggerEnter, onTriggerExit;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    bool Counts(const engine::Collider& other) const;
};
