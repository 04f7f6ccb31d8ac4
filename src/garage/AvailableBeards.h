// Which beards are still locked, stored under "BeardsSet" (true = locked).
#pragma once

#include "garage/AvailableItems.h"
#include "garage/PersonBeard.h"

class AvailableBeards : public AvailableItemsOf<PersonBeard> {
public:
    AvailableBeards() : AvailableItemsOf("BeardsSet") {}

    PersonBeard* personBeard() const { return Person(); }
    void PreviewBeard(int num) { Preview(num); }
    void RestoreBeard() { Restore(); }
    void UnlockBeard(int num) { Unlock(num); }
};
