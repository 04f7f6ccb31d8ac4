/*
 * Takes a locked item from tap to reward: OnBtnLocker remembers its number and previews it on the
 * list bound by SetLockers, then OnBtnOkUnlock asks for a video whose reward runs Unlock, while
 * OnBtnNoUnlock has the list restore itself.
 */
#include "garage/ItemLockers.h"

#include "garage/AvailableItems.h"
#include "garage/LockList.h"
#include "garage/PersonCustomButtons.h"

void ItemLockers::SetLockers(AvailableItems& list) {
    available = &list;
    LockList::ShowOverlays(lckrs, &list.LockedArray());
}

void ItemLockers::OnBtnLocker(int num) {
    numToUnlock = num;
    if (dialogShowRewAd) dialogShowRewAd->SetActive(true);
    if (available) available->Preview(num);
}

void ItemLockers::OnBtnOkUnlock() {
    LockList::RewardedVideo(*this, [this] { Unlock(); });
}

void ItemLockers::OnBtnNoUnlock() {
    if (available) available->Restore();
}

void ItemLockers::Unlock() {
    if (available) available->Unlock(numToUnlock);
    if (personCustomButtons) personCustomButtons->OnBtnItem(kind, numToUnlock);
    if (numToUnlock >= 0 && numToUnlock < static_cast<int>(lckrs.size()))
        if (auto& overlay = lckrs[static_cast<size_t>(numToUnlock)]) overlay->SetActive(false);
}
