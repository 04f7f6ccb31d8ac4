#include "garage/AvailableColors.h"

#include "garage/CarColor.h"
#include "garage/LockList.h"
#include "progress/PrefKeys.h"

void AvailableColors::Awake() {
    carColor = GetComponent<CarColor>();
    if (!carColor) return;
    key = PrefKeys::ColorSet(carColor->carIndex);
    Load();
}

void AvailableColors::Load() {
    if (carColor) isLocked = LockList::Load(key, carColor->Count(), carColor->defaultColor);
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
    if (num >= 0 && num < static_cast<int>(isLocked.size())) isLocked[static_cast<size_t>(num)] = false;
    Save();
}
