/*
 * Keeps one car's colour locks in step with the preference store and with the CarColor on the same
 * object. Awake finds that component and builds the key from its car number before Load fills the
 * list. Previewing and restoring go straight to CarColor, while unlocking also clears the flag and
 * writes the whole list back.
 */
#include "garage/AvailableColors.h"

#include "garage/CarColor.h"
#include "garage/LockList.h"
#include "platform/system/PrefStore.h"
#include "progress/PrefKeys.h"
#include "progress/Prefs.h"

void AvailableColors::Awake() {
    carColor = GetComponent<CarColor>();
    if (!carColor) return;
    key = PrefKeys::ColorSet(carColor->carIndex);
    Load();
}

void AvailableColors::Load() {
    if (!carColor) return;
    isLocked = LockList::Load(key, carColor->Count(), carColor->defaultColor);
    // The single-screen garage keeps each colour's state on its own ("ColorState" car colour,
    // 0 = open); one it opened is open here too, so the two garages never disagree.
    bool changed = false;
    if (engine::PrefStore* store = Prefs::Store())
        for (size_t k = 0; k < isLocked.size(); ++k) {
            const std::string state = PrefKeys::ColorState(carColor->carIndex, static_cast<int>(k));
            // This merge works one way: a stored state can open a locked colour but never locks an
            // open one.
            if (isLocked[k] && store->HasKey(state) && store->GetInt(state, -1) == 0) {
                isLocked[k] = false;
                changed = true;
            }
        }
    if (changed) Save();
}

void AvailableColors::Save() {
    LockList::Save(key, isLocked);
}

void AvailableColors::PreviewColor(int num) {
    if (carColor) carColor->SetColor(num, false);
}

void AvailableColors::RestoreColor() {
    if (carColor) carColor->RestorePaint();
}

void AvailableColors::UnlockColor(int num) {
    if (carColor) carColor->SetColor(num, true);
    // A number outside the list has no flag to clear, but the list is still saved.
    if (num >= 0 && num < static_cast<int>(isLocked.size())) isLocked[static_cast<size_t>(num)] = false;
    Save();
}
