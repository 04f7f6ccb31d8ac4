/*
 * Compares the controller's shown car, chosen car and lock with the values it last pushed, and
 * redraws the widgets only on a difference.
 */
#include "content/garage/ClassicGarageScreen.h"

#include "content/vehicles/Cars.h"
#include "garage/CarLocked.h"
#include "garage/GarageController.h"
#include "garage/GarageGUIController.h"
#include "platform/ui/Text.h"

namespace content {

void ClassicGarageScreen::LateUpdate() {
    if (!controller || !gui) return;
    const CarLocked* record = controller->ShownRecord();
    const int isLocked = record && record->carLocked ? 1 : 0;
    const int cur = controller->CurCarIndex(), sel = controller->SelCarIndex();
    // The three caches start at -1, which isLocked never equals, so the first pass with both
    // references set always refreshes.
    if (cur == shown && sel == selected && isLocked == locked) return;
    shown = cur, selected = sel, locked = isLocked;
    gui->CarLocked(isLocked);
    if (!isLocked) gui->CarSelected(cur == sel);
    gui->SetPrice(record ? record->carPrice : 0);
    if (carName && cur >= 0 && static_cast<size_t>(cur) < CarLooks().size())
        carName->text = CarLooks()[static_cast<size_t>(cur)].name;
}

}  // namespace content
