/*
 * Switches groups of widgets to match a car's state and writes the price and money labels,
 * skipping whichever widgets are empty.
 */
#include "garage/GarageGUIController.h"

#include "platform/engine/Routine.h"
#include "platform/ui/Text.h"

const engine::NameTable* GarageGUIController::Names() const {
    // ShowMoney starts the flash by this name, so the two strings must match. The table is static
    // and built once for all instances.
    static const auto table = engine::NameTable::Of<GarageGUIController>(
        [](auto& t) { t.Routine("ChangeColor", &GarageGUIController::ChangeColor); });
    return &table;
}

void GarageGUIController::CarLocked(bool locked) {
    Show(selectBtn, !locked);
    // Hidden for locked and unlocked cars alike; CarSelected(true) brings it up, so that call has
    // to come after this one.
    Show(selectLbl, false);
    Show(priceLbl, locked);
    Show(buyBtn, locked);
    Show(lockIcon, locked);
    Show(colorPanel, !locked);
}

void GarageGUIController::SetPrice(int price) {
    if (!priceLbl) return;
    if (auto* text = priceLbl->GetComponentInChildren<engine::Text>(true))
        text->text = prefacePrice + std::to_string(price);
}

void GarageGUIController::CarSelected(bool selected) {
    Show(selectBtn, !selected);
    Show(selectLbl, selected);
}

void GarageGUIController::ShowMoney(const std::string& message) {
    if (moneyTxt) moneyTxt->text = message;
}

void GarageGUIController::ShowMoney(const std::string& message, engine::Color clr) {
    ShowMoney(message);
    if (moneyTxt) StartCoroutine("ChangeColor", clr);
}

engine::Routine GarageGUIController::ChangeColor(engine::Color clr) {
    if (!moneyTxt) co_return;
    const engine::Color was = moneyTxt->color;
    moneyTxt->color = clr;
    co_await engine::WaitForSeconds(1);
    // Tested again because the label may have been destroyed during the one-second wait.
    if (moneyTxt) moneyTxt->color = was;
}
