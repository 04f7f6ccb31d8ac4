/*
 * Puts the garage's screens together and ties them to the camera's views. The dialogs are built
 * first because the pages and the shortcuts both need their buttons; the shortcuts come after the
 * pages because they look page buttons up by path. In use, a page button closes the pages and
 * sends the camera off, Menu2Controller announces the arrival, and the listeners added at the end
 * open the matching page and tell GarageController2 which state it is in.
 */
#include "content/garage/GarageHud.h"

#include <fmt/format.h>

#include "content/common/Ui.h"
#include "content/garage/GarageDialogs.h"
#include "content/garage/GaragePages.h"
#include "content/garage/GarageStyle.h"
#include "garage/ButtonShortcuts.h"
#include "garage/GarageController2.h"
#include "garage/Menu2Controller.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progress/PlayerMoney2.h"
#include "vehicle/MouseOrbitImproved.h"

namespace content {

using engine::GameObject;
using engine::Ref;

namespace {

// The money, always in sight, and the way to more of it.
void BuildTopBar(GameObject& canvas, GarageController2& controller) {
    GameObject& bar = AddBox(canvas, "TopBar", {0, 1}, {24, -20}, {420, 70}, {0, 0, 0, 0.55f});
    // With the pivot in the bar's top left corner, {24, -20} is the gap between that corner and
    // the screen's.
    bar.GetComponent<engine::RectTransform>()->pivot = {0, 1};
    AddLabel(bar, "MoneyCaption", "$", {0, 0.5f}, {22, 0}, {40, 60}, 38, engine::TextAnchor::MiddleCenter,
             kGold);
    auto& money = AddLabel(bar, "MoneyText", "0", {0, 0.5f}, {70, 0}, {190, 60}, 34,
                           engine::TextAnchor::MiddleLeft, kGold);
    money.fontStyle = engine::Font::Style::Bold;
    // The wallet writes its amount into this label, so it must already be set on the controller;
    // without one the text stays at "0".
    if (controller.money) controller.money->moneyTxt = &money;
    Ref<GarageController2> c(&controller);
    AddButton(
        bar, "FreeCoinsBtn", "+ Coins", {1, 0.5f}, {-80, 0}, {140, 54},
        [c] {
            if (c) c->OnBtnFreeCoins();
        },
        kAccent);
}

// Gives null when the path leads to no object. The paths are plain strings, so renaming a page or
// a button means changing them here as well.
engine::Button* ButtonAt(GameObject& canvas, const char* path) {
    engine::Transform* t = canvas.transform().Find(path);
    return t ? t->gameObject().GetComponent<engine::Button>() : nullptr;
}

// The keyboard and the pad press the same buttons: out of a dialog or back to the overview,
// yes to a dialog, and through the cars.
void BuildShortcuts(GameObject& canvas, const DialogParts& d) {
    auto& keys = canvas.AddComponent<ButtonShortcuts>();
    std::vector<Ref<engine::Button>> back, yes;
    for (const Dialog* dialog : {&d.noMoney, &d.freeCoins, &d.colorUnlock, &d.outfitUnlock[0],
                                 &d.outfitUnlock[1], &d.outfitUnlock[2], &d.outfitUnlock[3]}) {
        // The dialogs listed here are all built with two buttons, so neither list receives an
        // empty entry from them.
        back.push_back(dialog->no);
        yes.push_back(dialog->yes);
    }
    // Looked up at once, not at the key press, so the pages must already exist under this canvas.
    for (const char* page : {"CarPage/BackBtn", "PersonPage/BackBtn", "WeaponPage/BackBtn"})
        back.push_back(ButtonAt(canvas, page));
    keys.shortcuts = {{"escape", "b", back},
                      {"return", "a", yes},
                      {"left", "left shoulder", {ButtonAt(canvas, "CarPage/PrevBtn")}},
                      {"right", "right shoulder", {ButtonAt(canvas, "CarPage/NextBtn")}}};
}

}  // namespace

void BuildGarageHud(engine::Scene& scene, GarageRoom& room, GarageController2& controller,
                    std::function<void()> hunt, std::function<void()> toMenu) {
    GameObject& canvas = AddCanvas(scene, "GarageHud");
    GameObject& dialogs = AddCanvas(scene, "GarageDialogs", 10);
    // Made before the pages, which take the unlock dialogs to wire their yes and no.
    DialogParts d = BuildGarageDialogs(dialogs, controller);

    GarageScreens s;
    s.hunt = std::move(hunt);
    s.room = &room;
    BuildPages(canvas, s, d);
    BuildTopBar(canvas, controller);
    GameObject& menuBox = AddBox(canvas, "MenuBar", {1, 1}, {-24, -20}, {170, 70}, {0, 0, 0, 0.55f});
    menuBox.GetComponent<engine::RectTransform>()->pivot = {1, 1};
    AddButton(menuBox, "MenuBtn", "Menu", {0.5f, 0.5f}, {0, 0}, {150, 54}, std::move(toMenu), kAccent);
    BuildShortcuts(canvas, d);

    // Each view's arrival opens its page; a page's buttons close it as the camera sets off.
    Menu2Controller& menu = *room.menu;
    // Copies the page references because `s` ends with this function while the listeners live on.
    // The page number is compared with the array index, so kPersonPage, 2, shows pages[2] and
    // hides the other three.
    auto open = [pages = s.pages, c = Ref<GarageController2>(&controller)](int page,
                                                                           GarageController2::State state) {
        for (size_t i = 0; i < pages.size(); ++i)
            if (pages[i]) pages[i]->SetActive(static_cast<int>(i) == page);
        if (c) c->SetCurrentState(state);
    };
    // A copy for the listener below, which then needs nothing from the caller's `room`.
    Ref<MouseOrbitImproved> orbit = room.orbit;
    menu.onNearView.AddListener([open] { open(kMainPage, GarageController2::State::None); });
    // This is the one arrival that switches the orbit on. It waits for the glide to end, since the
    // orbit and the glide drive the same camera; leaving the page switches it off again.
    menu.onCarView.AddListener([open, orbit] {
        open(kCarPage, GarageController2::State::Car);
        if (orbit) orbit->SetEnabled(true);
    });
    menu.onTpsView.AddListener([open] { open(kPersonPage, GarageController2::State::Person); });
    menu.onWeaponView.AddListener([open] { open(kWeaponPage, GarageController2::State::Weapon); });
}

}  // namespace content
