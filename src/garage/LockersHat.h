// The lock overlays of the hat buttons and their unlock-by-video dialog.
#pragma once

#include "garage/ItemLockers.h"

class LockersHat : public ItemLockers {
public:
    LockersHat() : ItemLockers(Category::Hats) {}

    std::vector<engine::Ref<engine::GameObject>>& hatLckrs = lckrs;  // authored: overlay i covers button i
    int& numHatToUnlock = numToUnlock;

    void OnBtnOkUnlockHat() { OnBtnOkUnlock(); }
    void OnBtnNoUnlockHat() { OnBtnNoUnlock(); }
    void UnlockHat() { Unlock(); }
};
