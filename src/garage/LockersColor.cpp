/*
 * Remembers which locked colour was tapped and previews it through the bound list. A granted
 * reward unlocks that same number in the list and hides its overlay, while declining brings the
 * earlier colour back.
 */
#include "garage/LockersColor.h"

#include "garage/AvailableColors.h"
#include "garage/LockList.h"

void LockersColor::SetLockers(AvailableColors& list) {
    availableColors = &list;
    LockList::ShowOverlays(colorLckrs, &list.LockedArray());
}

void LockersColor::OnBtnLocker(int num) {
    numColorToUnlock = num;
    if (dialogShowRewAd) dialogShowRewAd->SetActive(true);
    if (availableColors) availableColors->PreviewColor(num);
}

void LockersColor::OnBtnOkUnlockColor() {
    LockList::RewardedVideo(*this, [this] { UnlockColor(); });
}

void LockersColor::OnBtnNoUnlockColor() {
    if (availableColors) availableColors->RestoreColor();
}

void LockersColor::UnlockColor() {
    if (availableColors) availableColors->UnlockColor(numColorToUnlock);
    // With fewer overlays than colours the colour is still unlocked above; there is just no
    // overlay to hide.
    if (numColorToUnlock >= 0 && numColorToUnlock < static_cast<int>(colorLckrs.size()))
        if (auto& overlay = colorLckrs[static_cast<size_t>(numColorToUnlock)]) overlay->SetActive(false);
}
