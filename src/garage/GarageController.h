// The single-screen garage: one car on show at a time, stepped through with next and
// previous, bought with the older wallet, selected for the levels, and painted through the
// shown car's paint components. Ownership and the choice live under the keys the newer
// garage uses ("Car" n "Open", "SelectedCarIndex"), so the two garages always agree.
#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace engine {
class Text;
}
class GarageGUIController;
class PlayerMoney;
class CarLocked;
class CarSettingsLevel;
class ColorSetting;

class GarageController : public engine::Behaviour {
public:
    static inline engine::Ref<GarageController> Instance;  // the loaded garage's; a destroyed one reads null

    // Authored with the scene.
    int freeCoinsReward = 1000;
    std::vector<engine::Ref<engine::GameObject>> cars;  // index = the car number of every key
    engine::Ref<engine::Text> price;
    engine::Ref<engine::GameObject> btnBuy, btnSelect;
    std::vector<engine::Ref<engine::GameObject>> colorLocker;  // lock icon per colour slot

    void OnBtnNext();
    void OnBtnPrev();
    void OnBtnBuy();
    void OnBtnSelect();
    void SelectCar(int num);
    void OnBtnFreeCoins();
    void OnBtnExit() {}
    void OnBtnShowRewardedVideo() {}
    void OnBtnUnlockColor() {}
    void PlayerBuyCar();
    void FreeCoinsReward();

    // Paint of the shown car.
    void SetColor(int num);
    void UnlockColor(int num);
    void RefreshColorSet();
    void OpenedRewardColor();
    void OpenedTimeColor();

    int CurCarIndex() const { return curCarIndex; }
    int SelCarIndex() const { return selCarIndex; }
    CarLocked* ShownRecord() const;
    ColorSetting* ShownColorSetting() const;

    void Awake() override;
    void Start() override;
    void DumpState(DumpFields& out) const override;

private:
    void ShowCar(int index);
    void CheckCarLock();
    CarSettingsLevel* ShownSettings() const;
    int CarCount() const { return static_cast<int>(cars.size()); }

    // ---- run time ----
    int curCarIndex = 0;
    int selCarIndex = 0;
    engine::Ref<GarageGUIController> guiController;
    engine::Ref<PlayerMoney> money;
    int colorToUnlock = 0;
};
