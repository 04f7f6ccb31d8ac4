// The lock overlays over the paint panel's colour buttons, and the dialog that offers a
// rewarded video for a locked colour: the colour is shown on the car while the dialog is
// open, and stays only when the video was watched.
#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

class AvailableColors;

class LockersColor : public engine::Behaviour {
public:
    // Authored with the scene.
    std::vector<engine::Ref<engine::GameObject>> colorLckrs;  // overlay i covers colour button i
    engine::Ref<engine::GameObject> dialogShowRewAd;          // offers the video

    void SetLockers(AvailableColors& list);
    void OnBtnLocker(int num);
    void OnBtnOkUnlockColor();
    void OnBtnNoUnlockColor();
    void UnlockColor();

    // ---- run time ----
    engine::Ref<AvailableColors> availableColors;  // the list last bound
    int numColorToUnlock = 0;
};
