// Ties the four outfit categories together on the figure's object: binds each category's
// lock overlays to its lock list, as the lists are in memory.
#pragma once

#include "garage/AvailableBeards.h"
#include "garage/AvailableClothes.h"
#include "garage/AvailableGlasses.h"
#include "garage/AvailableHats.h"
#include "garage/Category.h"
#include "garage/LockersBeard.h"
#include "garage/LockersCloth.h"
#include "garage/LockersGlasses.h"
#include "garage/LockersHat.h"
#include "garage/PersonCloth.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

class PersonCustomize : public engine::Behaviour {
public:
    // Authored with the scene.
    engine::Ref<PersonHat> hat;
    engine::Ref<PersonBeard> beard;
    engine::Ref<PersonGlasses> glasses;
    engine::Ref<PersonCloth> cloth;
    engine::Ref<LockersHat> hatLockers;
    engine::Ref<LockersCloth> clothLockers;
    engine::Ref<LockersBeard> beardLockers;
    engine::Ref<LockersGlasses> glassesLockers;

    void RefreshState();
    PersonItem* Record(Category c) const;

    void Start() override;

    // ---- run time ----
    engine::Ref<AvailableHats> availableHats;  // found on this object
    engine::Ref<AvailableClothes> availableClothes;
    engine::Ref<AvailableBeards> availableBeards;
    engine::Ref<AvailableGlasses> availableGlasses;
};
