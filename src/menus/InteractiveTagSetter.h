// Clears the tags of a few objects when it is created, so nothing finds them by tag.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

class InteractiveTagSetter : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> objects;  // authored
    const std::string sceneObjectTag = "Untagged";

    void Awake() override;
};
