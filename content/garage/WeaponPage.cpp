// The weapon page: a button per weapon, the three bars of the one on show, and its price
// with the buy button while it is for sale.
#include <fmt/format.h>

#include "content/common/Ui.h"
#include "content/garage/GaragePages.h"
#include "content/garage/GarageStyle.h"
#include "content/garage/WeaponModels.h"
#include "garage/SelectedObjectIndex.h"
#include "garage/WeaponButtons.h"
#include "garage/WeaponIndicators.h"
#include "garage/WeaponSet.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace content {

using engine::GameObject;
using engine::Ref;

namespace {

constexpr float kPanelW = 470;

// A labelled bar whose fill is scaled from its left end.
Ref<engine::RectTransform> AddBar(GameObject& panel, const char* name, float y) {
    AddLabel(panel, fmt::format("{}Caption", name), name, {0, 1}, {30, y}, {150, 40}, 24,
             engine::TextAnchor::MiddleLeft);
    GameObject& back =
        AddBox(panel, fmt::format("{}Bar", name), {0, 1}, {190, y - 8}, {250, 24}, {1, 1, 1, 0.15f});
    GameObject& fill = AddBox(back, "Fill", {0, 0.5f}, {0, 0}, {250, 24}, kGold);
    return fill.GetComponent<engine::RectTransform>();
}

}  // namespace

void BuildWeaponPage(GameObject& page, GarageScreens& s) {
    // The rack runs from the start, so the chosen weapon lies there before its page opens.
    GameObject& rack = engine::Engine::Current().CreateObject("WeaponRack");
    auto& choice = rack.AddComponent<SelectedObjectIndex>();
    choice.key = kWeaponChoiceKey;
    auto& set = rack.AddComponent<WeaponSet>();
    set.weapons = s.room->weapons;
    Ref<WeaponSet> w(&set);

    GameObject& panel = AddBox(page, "WeaponPanel", {1, 0.5f}, {-24, 50}, {kPanelW, 460}, kPanelTint);
    // Made after the rack, so the rack has read the choice when the buttons light it.
    auto& buttons = panel.AddComponent<WeaponButtons>();
    buttons.weaponSet = &set;
    buttons.selectedBtnColor = kSelected;
    buttons.unselectedBtnColor = kUnselected;
    Ref<WeaponButtons> b(&buttons);
    const auto& looks = WeaponLooks();
    for (size_t i = 0; i < looks.size(); ++i) {
        auto& btn = AddButton(
            panel, fmt::format("Weapon {}", i), looks[i].name, {0.5f, 1},
            {0, -20 - static_cast<float>(i) * 68}, {kPanelW - 40, 58},
            [b, i] {
                if (b) b->OnBtnWeapon(static_cast<int>(i));
            },
            engine::Color::white());
        btn.GetComponentInChildren<engine::Text>(true)->color = {0.1f, 0.1f, 0.1f, 1};
        buttons.buttonsWeapons.push_back(btn.GetComponent<engine::Image>());
    }
    auto& bars = panel.AddComponent<WeaponIndicators>();
    bars.indicatorDamage = AddBar(panel, "Damage", -310);
    bars.indicatorSilence = AddBar(panel, "Silence", -360);
    bars.indicatorDistance = AddBar(panel, "Distance", -410);
    set.weaponIndicators = &bars;

    auto& buy = AddButton(
        page, "BuyBtn", "Buy", {0.5f, 0}, {0, 62}, kBigButton,
        [w] {
            if (w) w->OnBtnBuy();
        },
        kAccent);
    GameObject& tag = AddBox(buy.gameObject(), "PriceTag", {0.5f, 1}, {0, 8}, {220, 40}, kPanelTint);
    tag.GetComponent<engine::RectTransform>()->pivot = {0.5f, 0};
    set.labelPrice = &AddLabel(tag, "Price", "0", {0.5f, 0.5f}, {12, 0}, {190, 40}, 28,
                               engine::TextAnchor::MiddleCenter, kGold);
    AddLabel(tag, "Currency", "$", {0, 0.5f}, {22, 0}, {30, 40}, 28, engine::TextAnchor::MiddleCenter, kGold);
    set.buttonBuy = &buy.gameObject();
    AddPageFooter(page, s);
}

}  // namespace content
