// The single-screen garage's widgets and dialogs: show-and-hide operations for the buttons
// of the scene, and the money label that flashes on a change. The controller and the
// paint components open its dialogs directly.
#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/math/Color.h"

namespace engine {
class Text;
}

class GarageGUIController : public engine::Behaviour {
public:
    // Authored with the scene; any may be empty.
    engine::Ref<engine::GameObject> selectBtn, selectLbl, priceLbl, buyBtn, lockIcon;
    engine::Ref<engine::GameObject> dialogBuying, dialogNoMoney, dialogFreeCoins, dialogShowVideo,
        dialogTimeRemain, dialogNoConnection, dialogNoVideo;
    engine::Ref<engine::Text> moneyTxt;
    engine::Ref<engine::GameObject> loadingGui, colorPanel;

    void CarLocked(bool locked);
    void SetPrice(int price);  // "price : " and the price
    void CarSelected(bool selected);
    void ShowDialogBuying() { Show(dialogBuying); }
    void ShowDialogNoMoney() { Show(dialogNoMoney); }
    void ShowDialogNoVideo() { Show(dialogNoVideo); }
    void ShowDialogFreeCoins() { Show(dialogFreeCoins); }
    void ShowMoney(const std::string& message);
    void ShowMoney(const std::string& message, engine::Color clr);  // then flashes clr for a second
    void LoadingGUI() { Show(loadingGui); }

    const engine::NameTable* Names() const override;

private:
    static void Show(const engine::Ref<engine::GameObject>& o, bool on = true) {
        if (o) o->SetActive(on);
    }
    engine::Routine ChangeColor(engine::Color clr);

    const std::string prefacePrice = "price : ";
};
