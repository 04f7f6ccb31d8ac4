// Two tuning values that live for the whole process. They keep what the first scene authored:
// nothing fetches them from anywhere and nothing in the game reads them yet.
#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

class RemoteSettingsManager : public engine::Behaviour {
public:
    static inline engine::Ref<RemoteSettingsManager> Instance;  // the live one; null once destroyed

    // Authored with the first scene.
    float showDialogRateUsDelay = 600;  // seconds before the rating dialog
    float ratioAnimalMoneyReward = 3;   // ratio for the money reward of animals

    void Awake() override;
};
