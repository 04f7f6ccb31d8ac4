/*
 * Looks up the four lock lists on its own object and hands each to the overlays of its category,
 * skipping a category where either side is missing. Record maps a category to the worn-item
 * record, which may be null.
 */
#include "garage/PersonCustomize.h"

void PersonCustomize::Start() {
    availableHats = GetComponent<AvailableHats>();
    availableClothes = GetComponent<AvailableClothes>();
    availableBeards = GetComponent<AvailableBeards>();
    availableGlasses = GetComponent<AvailableGlasses>();
    // The lists must be found first, or no overlays would be bound.
    RefreshState();
}

void PersonCustomize::RefreshState() {
    auto bind = [](auto& lockers, auto& list) {
        if (lockers && list) lockers->SetLockers(*list);
    };
    bind(hatLockers, availableHats);
    bind(clothLockers, availableClothes);
    bind(beardLockers, availableBeards);
    bind(glassesLockers, availableGlasses);
}

PersonItem* PersonCustomize::Record(Category c) const {
    switch (c) {
        case Category::Hats:
            return hat.get();
        case Category::Clothes:
            return cloth.get();
        case Category::Beards:
            return beard.get();
        case Category::Glasses:
            return glasses.get();
    }
    return nullptr;
}
