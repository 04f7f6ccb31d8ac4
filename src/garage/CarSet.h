// The showroom page of the garage: one car shown at a time, stepped through with next and
// previous; a locked car offers its price and the buy button, an unlocked car that is not
// the chosen one the select button, and an unlocked car its paint panel. Buying pays from
// the garage's wallet, unlocks the car and chooses it.
#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace engine {
class Text;
}
class AvailableColors;
class CarColor;
class CarLocker;
class ColorButtons;
class CurrentObjectIndex;
class LockersColor;
class SelectedObjectIndex;

class CarSet : public engine::Behaviour {
public:
    // Authored with the scene.
    std::vector<engine::Ref<engine::GameObject>> cars;  // index i is car i, in the levels' order
    engine::Ref<engine::GameObject> buttonSelect;
    engine::Ref<engine::GameObject> buttonBuy;
    engine::Ref<engine::Text> labelPrice;    // the price beside the buy button
    engine::Ref<ColorButtons> colorButtons;  // their parent is the paint panel
    engine::Ref<LockersColor> colorLockers;

    void OnBtnNext();
    void OnBtnPrev();
    void OnBtnBuy();
    void OnBtnBuyOk();
    void OnBtnSelect();
    void RefreshState();
    void UpdateCarStatus();

    void Awake() override;
    void Start() override;
    void DumpState(DumpFields& out) const override;

    // ---- run time ----
    engine::Ref<SelectedObjectIndex> selectedObjectIndex;  // "SelectedCarIndex", on this object
    engine::Ref<CurrentObjectIndex> currentObjectIndex;    // the car shown, on this object
    engine::Ref<CarLocker> carLocker;                      // of the car shown, or none
    engine::Ref<CarColor> carColor;
    engine::Ref<AvailableColors> availableColors;

private:
    int Count() const { return static_cast<int>(cars.size()); }
    engine::GameObject* Shown() const;
    void ShowCar();
    void CheckCarLock();
    void SetCarColor();
};
