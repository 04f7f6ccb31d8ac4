// The lock overlays over one outfit category's item buttons and the dialog that offers a
// rewarded video for a locked item: the item is worn while the dialog is open, and kept
// only when the video was watched. Written once; LockersHat and its siblings name the
// category.
#pragma once

#include <vector>

#include "garage/Category.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

class AvailableItems;
class PersonCustomButtons;

class ItemLockers : public engine::Behaviour {
public:
    // Authored with the scene.
    std::vector<engine::Ref<engine::GameObject>> lckrs;  // overlay i covers item button i
    engine::Ref<engine::GameObject> dialogShowRewAd;     // offers the video
    engine::Ref<PersonCustomButtons> personCustomButtons;

    Category category() const { return kind; }
    void SetLockers(AvailableItems& list);
    void OnBtnLocker(int num);
    void OnBtnOkUnlock();
    void OnBtnNoUnlock();
    void Unlock();

    // ---- run time ----
    engine::Ref<AvailableItems> available;  // the list last bound
    int numToUnlock = 0;                    // the item of the pending unlock

protected:
    explicit ItemLockers(Category c) : kind(c) {}

private:
    Category kind;
};
