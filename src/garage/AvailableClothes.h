// Which clothes are still locked, stored under "ClothesSet" (true = locked).
#pragma once

#include "garage/AvailableItems.h"
#include "garage/PersonCloth.h"

class AvailableClothes : public AvailableItemsOf<PersonCloth> {
public:
    AvailableClothes() : AvailableItemsOf("ClothesSet") {}

    PersonCloth* personCloth() const { return Person(); }
    void PreviewCloth(int num) { Preview(num); }
    void RestoreCloth() { Restore(); }
    void UnlockCloth(int num) { Unlock(num); }
};
