// Keys and pad buttons for on-screen buttons: escape or the pad's B backs out of a dialog or
// a page, return or A says yes, the arrows step through the cars. A shortcut presses the
// first of its buttons that is on screen and can be pressed, as a finger would.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace engine {
class Button;
}

class ButtonShortcuts : public engine::Behaviour {
public:
    struct Shortcut {
        std::string key;                                   // keyboard key name, e.g. "escape"; may be empty
        std::string padButton;                             // gamepad button name, e.g. "b"; may be empty
        std::vector<engine::Ref<engine::Button>> buttons;  // tried in order
    };

    // Authored with the scene.
    std::vector<Shortcut> shortcuts;

    void Update() override;
};
