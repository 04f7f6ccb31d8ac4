/*
 * Polls the shortcuts on every update and turns a key or pad press into a click on one button.
 */
#include "garage/ButtonShortcuts.h"

#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"

void ButtonShortcuts::Update() {
    for (const Shortcut& s : shortcuts) {
        const bool pressed = (!s.key.empty() && engine::Input::GetKeyDown(s.key)) ||
                             (!s.padButton.empty() && engine::Input::GetPadButtonDown(s.padButton));
        if (!pressed) continue;
        for (const auto& b : s.buttons)
            if (b && b->gameObject().activeInHierarchy() && b->IsInteractable()) {
                // The break leaves only the button loop, so two shortcuts sharing a key are both
                // handled in the same update.
                b->Click();
                break;
            }
    }
}
