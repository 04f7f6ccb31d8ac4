/*
 * Each frame copies the widget's current rectangle to whichever targets are set; with no
 * RectTransform, they keep their last one.
 */
#include "hunt/HudTouchZone.h"

#include "platform/packages/joystick/Joystick.h"
#include "platform/packages/joystick/TouchArea.h"
#include "platform/ui/RectTransform.h"

void HudTouchZone::Update() {
    engine::RectTransform* rect = zone ? zone.get() : GetComponent<engine::RectTransform>();
    if (!rect) return;
    if (joystick) joystick->baseRect = rect->rect();
    if (lookArea) lookArea->area = rect->rect();
}
