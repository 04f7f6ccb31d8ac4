// The lock overlays of the cloth buttons and their unlock-by-video dialog.
#pragma once

#include "garage/ItemLockers.h"

class LockersCloth : public ItemLockers {
public:
    LockersCloth() : ItemLockers(Category::Clothes) {}

    std::vector<engine::Ref<engine::GameObject>>& clothLckrs = lckrs;  // authored: overlay i covers button i
    int& numClothToUnlock = numToUnlock;

    void OnBtnOkUnlockCloth() { OnBtnOkUnlock(); }
    void OnBtnNoUnlockCloth() { OnBtnNoUnlock(); }
    void UnlockCloth() { Unlock(); }
};
