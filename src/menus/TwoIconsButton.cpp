/*
 * Swaps the sprite of the object's Image between two authored icons; without an image both calls
 * do nothing.
 */
#include "menus/TwoIconsButton.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"

void TwoIconsButton::Start() {
    button = GetComponent<engine::Image>();
}

void TwoIconsButton::ChangeIcons() {
    if (!button) return;
    button->sprite = button->sprite == icon[1] ? icon[0] : icon[1];
}

void TwoIconsButton::ResetIcons() {
    if (button) button->sprite = icon[0];
}
