// Which paint colours of one car are still locked, stored per car as "ColorSet" n. Sits
// beside the car's CarColor; a locked colour is previewed on the car and unlocked by video.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

class CarColor;

class AvailableColors : public engine::Behaviour {
public:
    void Load();
    void Save();
    const std::vector<bool>& LockedArray() const { return isLocked; }
    void PreviewColor(int num);  // painted, not stored
    void RestoreColor();         // the stored colour again
    void UnlockColor(int num);   // painted, stored, unlocked, list stored

    void Awake() override;

    // ---- run time ----
    std::vector<bool> isLocked;  // per colour: true = still locked
    std::string key;             // "ColorSet" n
    const bool defaultValue = true;
    engine::Ref<CarColor> carColor;  // on the same object
};
