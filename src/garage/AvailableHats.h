// Which hats are still locked, stored under "HatsSet" (true = locked).
#pragma once

#include "garage/AvailableItems.h"
#include "garage/PersonHat.h"

class AvailableHats : public AvailableItemsOf<PersonHat> {
public:
    AvailableHats() : AvailableItemsOf("HatsSet") {}

    PersonHat* personHat() const { return Person(); }
    void PreviewHat(int num) { Preview(num); }
    void RestoreHat() { Restore(); }
    void UnlockHat(int num) { Unlock(num); }
};
