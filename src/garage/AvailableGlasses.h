// Which glasses are still locked, stored under "GlassesSet" (true = locked).
#pragma once

#include "garage/AvailableItems.h"
#include "garage/PersonGlasses.h"

class AvailableGlasses : public AvailableItemsOf<PersonGlasses> {
public:
    AvailableGlasses() : AvailableItemsOf("GlassesSet") {}

    PersonGlasses* personGlasses() const { return Person(); }
    void PreviewGlasses(int num) { Preview(num); }
    void RestoreGlasses() { Restore(); }
    void UnlockGlasses(int num) { Unlock(num); }
};
