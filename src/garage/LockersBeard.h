// The lock overlays of the beard buttons and their unlock-by-video dialog.
#pragma once

#include "garage/ItemLockers.h"

class LockersBeard : public ItemLockers {
public:
    LockersBeard() : ItemLockers(Category::Beards) {}

    std::vector<engine::Ref<engine::GameObject>>& beardLckrs = lckrs;  // authored: overlay i covers button i
    int& numBeardToUnlock = numToUnlock;

    void OnBtnOkUnlockBeard() { OnBtnOkUnlock(); }
    void OnBtnNoUnlockBeard() { OnBtnNoUnlock(); }
    void UnlockBeard() { Unlock(); }
};
