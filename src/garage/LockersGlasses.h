// The lock overlays of the glasses buttons and their unlock-by-video dialog.
#pragma once

#include "garage/ItemLockers.h"

class LockersGlasses : public ItemLockers {
public:
    LockersGlasses() : ItemLockers(Category::Glasses) {}

    std::vector<engine::Ref<engine::GameObject>>& glassesLckrs =
        lckrs;  // authored: overlay i covers button i
    int& numGlassesToUnlock = numToUnlock;

    void OnBtnOkUnlockGlasses() { OnBtnOkUnlock(); }
    void OnBtnNoUnlockGlasses() { OnBtnNoUnlock(); }
    void UnlockGlasses() { Unlock(); }
};
