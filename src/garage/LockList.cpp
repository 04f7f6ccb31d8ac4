/*
 * Loads and saves lock lists, where true means locked, draws them as overlays and runs a reward
 * after a video.
 */
#include "garage/LockList.h"

#include "progress/PrefArrays.h"
#include "progress/Prefs.h"
#include "services/AdsManager.h"

std::vector<bool> LockList::Load(std::string_view key, int count, int openItem) {
    engine::PrefStore* store = Prefs::Store();
    // A first load locks all but openItem and saves that at once: count 3 with openItem 0 gives
    // false, true, true. An openItem outside the range leaves everything locked.
    if (!store || !store->HasKey(key)) {
        std::vector<bool> fresh(static_cast<size_t>(std::max(count, 0)), true);
        if (openItem >= 0 && openItem < count) fresh[static_cast<size_t>(openItem)] = false;
        Save(key, fresh);
        return fresh;
    }
    return PrefArrays::GetBoolArray(key, true, count);
}

void LockList::Save(std::string_view key, const std::vector<bool>& isLocked) {
    PrefArrays::SetBoolArray(key, isLocked);
}

void LockList::ShowOverlays(const std::vector<engine::Ref<engine::GameObject>>& overlays,
                            const std::vector<bool>* isLocked) {
    // A null list, or an overlay past its end, counts as unlocked and hides.
    for (size_t i = 0; i < overlays.size(); ++i)
        if (overlays[i]) overlays[i]->SetActive(isLocked && i < isLocked->size() && (*isLocked)[i]);
}

void LockList::RewardedVideo(const engine::Object& asker, std::function<void()> reward) {
    // With no ads manager the reward is given immediately, before this call returns.
    if (!AdsManager::Instance) {
        reward();
        return;
    }
    // Whether a video could start is not the garage's business: without one nothing is unlocked.
    AdsManager::Instance->ShowAdsReward(RewardCallback(asker, std::move(reward)));
}
