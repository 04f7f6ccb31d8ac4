/*
 * Switches the on-screen controls between play and pause, and shows money and reward texts.
 * Widgets are optional: a missing one is skipped. Money flashes run as coroutines sharing one
 * counter and one saved colour, so overlapping flashes still end on the colour from before the
 * first.
 */
#include "hunt/GUIController2.h"

#include "platform/ui/Text.h"

using engine::GameObject;

namespace {
void SetActive(const engine::Ref<GameObject>& o, bool active) {
    if (o) o->SetActive(active);
}
}  // namespace

const engine::NameTable* GUIController2::Names() const {
    static const auto table = engine::NameTable::Of<GUIController2>(
        [](auto& t) { t.Routine("ChangeColor", &GUIController2::ChangeColor); });
    return &table;
}

void GUIController2::Awake() {
    if (money) moneyText = money->GetComponentInChildren<engine::Text>(true);
}

void GUIController2::OnDisable() {
    // Switching the display off ends a running flash: its colour must not stay behind.
    if (flashes > 0 && moneyText) moneyText->color = restoreColor;
    flashes = 0;
}

void GUIController2::Pause(bool pause, bool showCarControls) {
    SetActive(pauseGUI, pause);
    SetActive(btnPause, !pause);
    SetActive(buttonsGUI, !pause);
    SetActive(messagesGUI, !pause);
    // Unpausing alone does not bring these back: Pause(false, false) shows the other controls but
    // keeps the car's hidden.
    ShowCarControls(!pause && showCarControls);
}

void GUIController2::ShowCarControls(bool show) {
    SetActive(pedalsGUI, show);
    SetActive(changeCamBtn, show);
}

void GUIController2::ShowEnterExitCarBtn(bool show) {
    SetActive(enterExitBtn, show);
}

void GUIController2::ShowMoney(const std::string& message) {
    if (moneyText) moneyText->text = message;
}

void GUIController2::ShowMoney(const std::string& message, const engine::Color& clr) {
    ShowMoney(message);
    // Started by the text registered in Names(), so the two must stay the same.
    StartCoroutine("ChangeColor", clr);
}

engine::Routine GUIController2::ChangeColor(engine::Color clr) {
    if (!moneyText) co_return;
    // Only the first flash saves the colour; a later one would save the flash colour instead. With
    // a second begun at 0.5 s, the count goes 1, 2, back to 1 at 1 s, and 0 at 1.5 s, when the
    // colour returns.
    if (flashes++ == 0) restoreColor = moneyText->color;
    moneyText->color = clr;
    co_await engine::WaitForSeconds(1);
    if (flashes == 0) co_return;  // the display was switched off meanwhile
    if (--flashes == 0 && moneyText) moneyText->color = restoreColor;
}

void GUIController2::ShowFloatingMessage(const std::string& msg) {
    if (!floatingMessages) return;
    GameObject& copy = engine::Instantiate(floatingMessages);
    if (messagesGUI) copy.transform().SetParent(&messagesGUI->transform(), false);
    if (auto* widget = copy.GetComponentInChildren<engine::Text>(true)) widget->text = msg;
}
