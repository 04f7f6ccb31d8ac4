/*
 * Builds the classic garage's screen on two canvases, one for the bars, paint row and shop and one
 * above it for the dialogs, and wires both to the parts of the room. Taps go from button listeners
 * to the controller or the shop components, which in turn receive pointers to the labels, boxes
 * and images made here. The dialogs come first because the car bar needs one of them, the timers
 * are linked once both countdown labels exist, and the shortcuts come last because they look up
 * finished buttons by name.
 */
#include <array>

#include <fmt/format.h>

#include "content/characters/Outfit.h"
#include "content/common/Ui.h"
#include "content/garage/ClassicGarage.h"
#include "content/garage/ClassicGarageScreen.h"
#include "content/garage/GarageDialogs.h"
#include "content/garage/GarageStyle.h"
#include "content/garage/WeaponModels.h"
#include "garage/ButtonShortcuts.h"
#include "garage/CarLocked.h"
#include "garage/ColorSetting.h"
#include "garage/CustomTps.h"
#include "garage/CustomWeapon.h"
#include "garage/DailyBonus.h"
#include "garage/GarageController.h"
#include "garage/GarageGUIController.h"
#include "garage/LockList.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "progress/PlayerMoney.h"

namespace content {

using engine::GameObject;
using engine::Ref;
using engine::TextAnchor;

namespace {

// The tint of a tab that is not chosen; the tab listeners put it back when another tab is picked.
const engine::Color kMenuTab{0.2f, 0.22f, 0.2f, 0.95f};

// The time scale is reset before the scene check, so it returns to 1 even when there is no "menu"
// scene to load.
void LoadMenu() {
    engine::Time::SetTimeScale(1);
    if (engine::Engine::Current().HasScene("menu")) engine::Engine::Current().LoadScene("menu");
}

void BuildTopBar(GameObject& canvas, ClassicParts& p) {
    GameObject& bar = AddBox(canvas, "TopBar", {0, 1}, {24, -20}, {400, 70}, kPanelTint);
    AddLabel(bar, "MoneyCaption", "$", {0, 0.5f}, {14, 0}, {40, 60}, 38, TextAnchor::MiddleCenter, kGold);
    auto& money =
        AddLabel(bar, "MoneyText", "0", {0, 0.5f}, {60, 0}, {180, 60}, 34, TextAnchor::MiddleLeft, kGold);
    money.fontStyle = engine::Font::Style::Bold;
    // The wallet and the GUI controller share this one label. The wallet is optional, but main,
    // gui and the other parts used directly must be set before the HUD is built.
    if (auto* wallet = p.main->GetComponent<PlayerMoney>()) wallet->moneyTxt = &money;
    p.gui->moneyTxt = &money;
    // Listeners outlive this call, so they hold a copy of the Ref and test it on each tap instead
    // of keeping a reference to the parts.
    Ref<GarageController> c = p.controller;
    AddButton(
        bar, "FreeCoinsBtn", "+ Coins", {1, 0.5f}, {-10, 0}, {140, 54},
        [c] {
            if (c) c->OnBtnFreeCoins();
        },
        kAccent);
    GameObject& menuBox = AddBox(canvas, "MenuBar", {1, 1}, {-24, -20}, {170, 70}, kPanelTint);
    // BuildShortcuts finds this button by the path "MenuBar/MenuBtn", so renaming the box or the
    // button cuts it off from the keys.
    AddButton(menuBox, "MenuBtn", "Menu", {0.5f, 0.5f}, {0, 0}, {150, 54}, LoadMenu, kAccent);
}

// Price, lock badge, buy, select and the "selected" label of the car on show.
void BuildCarBar(GameObject& canvas, ClassicParts& p, const Dialog& noMoney) {
    Ref<GarageController> c = p.controller;
    Ref<GameObject> noMoneyRoot = noMoney.root;
    auto& prev = AddButton(canvas, "PrevBtn", "<", {0, 0.5f}, {24, 40}, {90, 120}, [c] {
        if (c) c->OnBtnPrev();
    });
    // AddButton would settle on 30 here, the least of 120 * 0.36 = 43.2, 30 and 90 / 2.48 = 36.3;
    // the arrow is enlarged afterwards.
    prev.GetComponentInChildren<engine::Text>()->fontSize = 60;
    // The offset of -380 leaves room for the shop, which is 330 wide and set 24 in from the same
    // edge: 24 + 330 = 354.
    auto& next = AddButton(canvas, "NextBtn", ">", {1, 0.5f}, {-380, 40}, {90, 120}, [c] {
        if (c) c->OnBtnNext();
    });
    next.GetComponentInChildren<engine::Text>()->fontSize = 60;

    auto& name = AddLabel(canvas, "CarName", "", {0, 1}, {30, -100}, {600, 56}, 40, TextAnchor::MiddleLeft);
    name.fontStyle = engine::Font::Style::Bold;

    // A clear colour makes this a plain container without an Image.
    GameObject& bar = AddBox(canvas, "CarBar", {0, 0}, {24, 160}, {640, 80}, engine::Color::clear());
    GameObject& lock = AddBox(bar, "LockIcon", {0, 0.5f}, {0, 0}, {120, 56}, {0.45f, 0.1f, 0.08f, 0.9f});
    AddLabel(lock, "Text", "LOCKED", {0.5f, 0.5f}, {0, 0}, {120, 56}, 24).fontStyle =
        engine::Font::Style::Bold;
    GameObject& priceBox = AddBox(bar, "PriceLbl", {0, 0.5f}, {130, 0}, {270, 56}, kPanelTint);
    auto& price = AddLabel(priceBox, "Text", "price : 0", {0.5f, 0.5f}, {0, 0}, {260, 56}, 30,
                           TextAnchor::MiddleCenter, kGold);
    // Buy, Select and the "Selected" label all take the same 220 x 72 place at the right of the
    // bar, so two of them shown together would overlap.
    auto& buy = AddButton(
        bar, "BuyBtn", "Buy", {1, 0.5f}, {0, 0}, {220, 72},
        [c, noMoneyRoot] {
            if (!c) return;
            auto* wallet = c->GetComponent<PlayerMoney>();
            // The record is looked up at the tap, so it belongs to the car on show then. With
            // 10000 in the wallet and a price of 15000 the dialog opens; with exactly 15000 it
            // stays shut. OnBtnBuy is called in both cases, and also when the wallet or the record
            // is absent.
            const auto* record = c->ShownRecord();
            // The controller buys only what the wallet can pay; the player is told why not.
            if (wallet && record && wallet->money < record->carPrice && noMoneyRoot)
                noMoneyRoot->SetActive(true);
            c->OnBtnBuy();
        },
        kAccent);
    auto& select = AddButton(bar, "SelectBtn", "Select", {1, 0.5f}, {0, 0}, {220, 72}, [c] {
        if (c) c->OnBtnSelect();
    });
    auto& selected = AddLabel(bar, "SelectedLbl", "Selected", {1, 0.5f}, {0, 0}, {220, 72}, 32,
                              TextAnchor::MiddleCenter, kSelected);
    selected.fontStyle = engine::Font::Style::Bold;

    // Both controllers hold the buy and select objects, so a replaced button must be handed to
    // both. The price is split: the controller gets the text, the GUI controller the box around
    // it.
    GarageController& ctrl = *p.controller;
    ctrl.price = &price;
    ctrl.btnBuy = &buy.gameObject();
    ctrl.btnSelect = &select.gameObject();
    GarageGUIController& gui = *p.gui;
    gui.selectBtn = &select.gameObject();
    gui.selectLbl = &selected.gameObject();
    gui.priceLbl = &priceBox;
    gui.buyBtn = &buy.gameObject();
    gui.lockIcon = &lock;

    auto& screen = canvas.AddComponent<ClassicGarageScreen>();
    screen.controller = p.controller;
    screen.gui = p.gui;
    screen.carName = &name;
}

// The paint row: one swatch per colour of the shown car, each with its lock badge (a video
// or the daily wait), and the countdown of the timed colour.
void BuildPaintRow(GameObject& canvas, ClassicParts& p, engine::Text*& countdown) {
    // Besides filling the row, this hands the countdown label back through the reference
    // parameter, for the caller to give to the cars' timers.
    GameObject& row = AddBox(canvas, "PaintRow", {0, 0}, {24, 24}, {640, 120}, kPanelTint);
    p.gui->colorPanel = &row;
    Ref<GarageController> c = p.controller;
    std::array<Ref<engine::Image>, kClassicColours> swatches;
    std::array<Ref<GameObject>, kClassicColours> locks;
    for (int k = 0; k < kClassicColours; ++k) {
        // Swatches are 80 wide on a step of 95: slot 0 starts at 20 and slot 4 at 400, ending at
        // 480. That leaves the right end of the 640-wide row for the 150-wide countdown.
        auto& b =
            AddButton(row, fmt::format("Color{}", k), "", {0, 0.5f}, {20 + 95.0f * k, 0}, {80, 80}, [c, k] {
                if (!c) return;
                // The car's paint is looked up at the tap, which lets one row serve whichever car
                // is on show. The lock is not tested here; SetColor gets the slot number either
                // way.
                if (ColorSetting* paint = c->ShownColorSetting()) paint->SetColor(k);
            });
        swatches[static_cast<size_t>(k)] = b.GetComponent<engine::Image>();
        // The last slot, index 4, is the one that opens by waiting; slots 0 to 3 get the video
        // badge.
        const bool timed = k == kClassicColours - 1;
        GameObject& lock = AddBox(b.gameObject(), "Lock", {0.5f, 0.5f}, {0, 0}, {80, 80}, kLockTint);
        AddLabel(lock, "Text", timed ? "WAIT" : "VIDEO", {0.5f, 0}, {0, 4}, {80, 26}, 17,
                 TextAnchor::MiddleCenter, timed ? engine::Color{0.6f, 0.85f, 1, 1} : kGold)
            .fontStyle = engine::Font::Style::Bold;
        AddLabel(lock, "Icon", timed ? "24h" : "AD", {0.5f, 1}, {0, -8}, {80, 36}, 28);
        locks[static_cast<size_t>(k)] = &lock;
    }
    GameObject& wait = AddBox(row, "Countdown", {1, 0.5f}, {-10, 0}, {150, 96}, engine::Color::clear());
    AddLabel(wait, "Caption", "opens in", {0.5f, 1}, {0, -4}, {150, 30}, 20, TextAnchor::MiddleCenter,
             kUnselected);
    countdown = &AddLabel(wait, "Time", "--:--:--", {0.5f, 0}, {0, 8}, {150, 50}, 32,
                          TextAnchor::MiddleCenter, engine::Color{0.6f, 0.85f, 1, 1});
    // Every car's paint uses the one row: its entries point at the same swatches and badges.
    for (const auto& car : p.cars) {
        // Empty car references and cars without a ColorSetting are passed over.
        auto* paint = car ? car->GetComponent<ColorSetting>() : nullptr;
        if (!paint) continue;
        // The shorter of the two lists sets the limit: a car with three colour entries is linked
        // to slots 0 to 2, and entries past the fifth keep the references they had.
        for (size_t k = 0; k < paint->carColorEntity.size() && k < swatches.size(); ++k) {
            paint->carColorEntity[k].colorBtns = swatches[k];
            paint->carColorEntity[k].color_lock = locks[k];
        }
    }
}

// Describes one tab of the shop. The sign of setCategory picks the half of the shop to show, and
// numbers from 0 up also go to CustomTps as the category.
struct ShopTab {
    const char* caption;
    int setCategory;  // the shop's number for the category; -1: the weapons
};

// The outfit and weapon shop: a tab per category, the items as buttons, the price, and
// buy, wear and undo for the item on show.
void BuildShop(GameObject& canvas, ClassicParts& p) {
    GameObject& panel = AddBox(canvas, "Shop", {1, 0.5f}, {-24, -20}, {330, 520}, kPanelTint);
    AddLabel(panel, "Title", "Hunter's shop", {0.5f, 1}, {0, -6}, {320, 40}, 28, TextAnchor::MiddleCenter,
             kGold);
    Ref<CustomTps> tps = p.tps;
    Ref<CustomWeapon> gun = p.weapon;

    // The two halves lie on the same rectangle, so one of them has to be inactive; the tab
    // listeners switch them.
    GameObject& outfit = AddBox(panel, "Outfit", {0, 0}, {0, 0}, {330, 420}, engine::Color::clear());
    GameObject& weapons = AddBox(panel, "Weapons", {0, 0}, {0, 0}, {330, 420}, engine::Color::clear());
    // Per category, in the shop's numbering (hats, beards, glasses, clothes).
    const Category order[] = {Category::Hats, Category::Beards, Category::Glasses, Category::Clothes};
    // Slots 0 to 3 hold the outfit lists and slot 4 the rifles. The index must match the tab's
    // place in the tabs array, because the listeners compare the two.
    std::array<Ref<GameObject>, 5> lists;
    auto itemButtons = [](GameObject& parent, const std::string& name, const std::vector<std::string>& items,
                          const std::function<void(int)>& show, std::vector<Ref<engine::Image>>& btns) {
        GameObject& list = AddBox(parent, name, {0, 1}, {0, 0}, {330, 290}, engine::Color::clear());
        for (size_t i = 0; i < items.size(); ++i) {
            // Items fill two columns row by row: item 3 lands at x = 10 + 160 = 170 and y = -64.
            // Eight items fit the 290-high list, the fourth row ending at 3 * 64 + 56 = 248; a
            // fifth would end at 312.
            const int n = static_cast<int>(i);
            // The listener copies the show function and the number, since both belong to this call
            // and the button lives on.
            auto& b = AddButton(list, fmt::format("Item{}", i), items[i], {0, 1},
                                {10 + 160.0f * static_cast<float>(i % 2), -64.0f * static_cast<float>(i / 2)},
                                {150, 56}, [show, n] { show(n); }, {0.3f, 0.32f, 0.3f, 0.95f});
            // The shop tints the item's button white, or grey or green for the one on show.
            auto* caption = b.GetComponentInChildren<engine::Text>();
            caption->fontSize = 21;
            caption->color = {0.08f, 0.08f, 0.08f, 1};
            // Images are appended in item order, so an image's index equals the item number passed
            // to show as long as the vector starts out empty.
            btns.push_back(b.GetComponent<engine::Image>());
        }
        return &list;
    };
    CustomTps& t = *p.tps;
    // These pointers, the show functions, the names and the category order are parallel arrays
    // read with one index. A category moved in one has to move in all four, or its buttons would
    // show items of another.
    std::vector<Ref<engine::Image>>* outfitBtns[] = {&t.btnsHats, &t.btnsBeards, &t.btnsGlasses,
                                                     &t.btnsClothes};
    const std::function<void(int)> shows[] = {[tps](int n) {
                                                  if (tps) tps->ShowHat(n);
                                              },
                                              [tps](int n) {
                                                  if (tps) tps->ShowBeard(n);
                                              },
                                              [tps](int n) {
                                                  if (tps) tps->ShowGlasses(n);
                                              },
                                              [tps](int n) {
                                                  if (tps) tps->ShowCloth(n);
                                              }};
    const char* names[] = {"Hats", "Beards", "Glasses", "Clothes"};
    for (int i = 0; i < 4; ++i)
        lists[static_cast<size_t>(i)] =
            itemButtons(outfit, names[i], OutfitNames(order[i]), shows[i], *outfitBtns[i]);
    std::vector<std::string> guns;
    for (const WeaponLook& w : WeaponLooks())
        guns.push_back(w.name);
    // The number passed to ShowWeapon is the rifle's position in WeaponLooks().
    lists[4] = itemButtons(
        weapons, "Rifles", guns,
        [gun](int n) {
            if (gun) gun->ShowWeapon(n);
        },
        p.weapon->btns);
    // The price rides on the buy button, so it shows exactly when there is something to buy.
    auto priceOn = [](GameObject& buy) -> engine::Text& {
        AddLabel(buy, "PriceCaption", "price :", {0, 1}, {0, 60}, {110, 44}, 26, TextAnchor::MiddleLeft,
                 kGold);
        return AddLabel(buy, "Price", "", {0, 1}, {100, 60}, {200, 44}, 28, TextAnchor::MiddleLeft, kGold);
    };
    t.btnBuy = &AddButton(
                    outfit, "BuyBtn", "Buy", {0, 0}, {10, 14}, {100, 64},
                    [tps] {
                        if (tps) tps->BuyTps();
                    },
                    kAccent)
                    .gameObject();
    t.btnSelect = &AddButton(outfit, "SelectBtn", "Wear", {0, 0}, {115, 14}, {100, 64}, [tps] {
                       if (tps) tps->SelectTps();
                   }).gameObject();
    // The price labels become children of the buy button, so btnBuy has to be assigned before this
    // line.
    t.txtPrice = &priceOn(*t.btnBuy);
    AddButton(outfit, "ResetBtn", "Undo", {0, 0}, {220, 14}, {100, 64}, [tps] {
        if (tps) tps->ResetTps();
    });
    CustomWeapon& w = *p.weapon;
    w.btnBuy = &AddButton(
                    weapons, "BuyBtn", "Buy", {0, 0}, {10, 14}, {100, 64},
                    [gun] {
                        if (gun) gun->BuyWeapon();
                    },
                    kAccent)
                    .gameObject();
    w.btnSelect = &AddButton(weapons, "SelectBtn", "Take", {0, 0}, {115, 14}, {100, 64}, [gun] {
                       if (gun) gun->SelectWeapon();
                   }).gameObject();
    // As with the outfit, the button must exist before its price can be attached.
    w.txtPrice = &priceOn(*w.btnBuy);
    AddButton(weapons, "ResetBtn", "Undo", {0, 0}, {220, 14}, {100, 64}, [gun] {
        if (gun) gun->ResetWeapon();
    });

    // The tabs: one list at a time; the buy and wear buttons follow the tab's item on show.
    const ShopTab tabs[] = {{"Hat", 0}, {"Beard", 1}, {"Eyes", 2}, {"Cloth", 3}, {"Rifle", -1}};
    std::vector<Ref<engine::Image>> tabImages;
    for (size_t i = 0; i < std::size(tabs); ++i) {
        // The tab is made with an empty callback, for which AddButton adds no listener; the real
        // one follows in the second loop. Tabs are 62 wide on a step of 64, so the fifth runs from
        // 261 to 323 within the 330-wide panel.
        auto& b = AddButton(panel, fmt::format("Tab{}", tabs[i].caption), tabs[i].caption, {0, 1},
                            {5 + 64.0f * static_cast<float>(i), -52}, {62, 48}, {}, kMenuTab);
        b.GetComponentInChildren<engine::Text>()->fontSize = 17;
        tabImages.push_back(b.GetComponent<engine::Image>());
    }
    Ref<GameObject> outfitRef(&outfit), weaponsRef(&weapons);
    // A second pass is needed because each listener copies tabImages. Added in the first loop, the
    // first tab's listener would know only its own image and could not reset the others.
    for (size_t i = 0; i < std::size(tabs); ++i) {
        const int num = tabs[i].setCategory;
        // The lookup result is used without a null test and relies on the first loop having
        // created a button under exactly this name.
        auto& b = *panel.transform()
                       .Find(fmt::format("Tab{}", tabs[i].caption))
                       ->gameObject()
                       .GetComponent<engine::Button>();
        // Everything is captured by value, including the arrays of references, because the locals
        // end with BuildShop.
        b.onClick.AddListener([=] {
            // Choosing tab 4, for example, leaves only the rifle list active and only its tab
            // tinted with the darkened selection colour.
            for (size_t j = 0; j < lists.size(); ++j)
                if (lists[j]) lists[j]->SetActive(j == i);
            for (size_t j = 0; j < tabImages.size(); ++j)
                if (tabImages[j])
                    tabImages[j]->color = j == i ? kSelected * engine::Color{0.6f, 0.6f, 0.6f, 1} : kMenuTab;
            // The half is switched as well as the list, since an active list under an inactive
            // parent stays hidden.
            if (outfitRef) outfitRef->SetActive(num >= 0);
            if (weaponsRef) weaponsRef->SetActive(num < 0);
            // The rifle tab ends here, so -1 reaches neither SetCategory nor the default case
            // below, which stands for clothes.
            if (num < 0) {
                if (gun) gun->ShowWeapon(gun->curWeapon);
                return;
            }
            if (!tps) return;
            // The shop is told its category before the item is shown again, so its state matches
            // the visible list by then.
            tps->SetCategory(num);
            switch (num) {
                case 0:
                    tps->ShowHat(tps->curHat);
                    break;
                case 1:
                    tps->ShowBeard(tps->curBeard);
                    break;
                case 2:
                    tps->ShowGlasses(tps->curGlasses);
                    break;
                default:
                    tps->ShowCloth(tps->curCloth);
                    break;
            }
        });
    }
    // The starting look matches what a press on the first tab leaves: the hat list, the outfit
    // half and a tinted tab. It is set directly, without calling SetCategory or ShowHat.
    for (size_t j = 1; j < lists.size(); ++j)
        lists[j]->SetActive(false);
    if (!tabImages.empty()) tabImages[0]->color = kSelected * engine::Color{0.6f, 0.6f, 0.6f, 1};
    weapons.SetActive(false);
}

// The keyboard and the pad press the same buttons: out of a dialog or back to the menu,
// yes to a dialog, and through the cars.
void BuildShortcuts(GameObject& canvas, const std::vector<Dialog>& all) {
    auto& keys = canvas.AddComponent<ButtonShortcuts>();
    std::vector<Ref<engine::Button>> back, yes;
    for (const Dialog& d : all) {
        // A dialog without a no button answers the back key with its yes button, so back has an
        // entry for each dialog.
        back.push_back(d.no ? d.no : d.yes);
        yes.push_back(d.yes);
    }
    engine::Transform* menu = canvas.transform().Find("MenuBar/MenuBtn");
    // The menu button goes in after the dialogs' buttons, in keeping with leaving a dialog before
    // leaving the garage. If the path is not found, an empty reference takes its place.
    back.push_back(menu ? menu->gameObject().GetComponent<engine::Button>() : nullptr);
    // Looks up a button by its path under the canvas and gives an empty reference when there is
    // none. It captures the canvas by reference, which is fine as it is used only inside this
    // function.
    auto button = [&](const char* path) -> Ref<engine::Button> {
        engine::Transform* t = canvas.transform().Find(path);
        return t ? t->gameObject().GetComponent<engine::Button>() : nullptr;
    };
    // Each entry pairs a keyboard key and a pad button with the list of buttons they may press.
    keys.shortcuts = {{"escape", "b", back},
                      {"return", "a", yes},
                      {"left", "left shoulder", {button("PrevBtn")}},
                      {"right", "right shoulder", {button("NextBtn")}}};
}

}  // namespace

void BuildClassicGarageHud(engine::Scene& scene, ClassicParts& p) {
    GameObject& canvas = AddCanvas(scene, "GarageHud");
    // Sorting order 10 against the HUD's default 0 puts the dialogs in front.
    GameObject& dialogs = AddCanvas(scene, "GarageDialogs", 10);
    GarageGUIController& gui = *p.gui;

    Dialog video = AddDialog(dialogs, "DialogShowVideo", "Open this colour",
                             "Watch a short video and the colour is yours for good.", "Watch", "Not now");
    Dialog wait = AddDialog(dialogs, "DialogTimeRemain", "This colour opens by itself",
                            "It opens on its own when the countdown ends.", "OK", "");
    // The time left shows in the dialog too, under its message.
    GameObject& waitBox = wait.root->transform().Find("Box")->gameObject();
    // The message starts 62 below the top and is 40 high, so it ends at 102, just where the time
    // label begins.
    if (auto* message =
            waitBox.transform().Find("Message")->gameObject().GetComponent<engine::RectTransform>())
        message->Place({0.5f, 1}, {0, -62}, {620, 40});  // one line, the time under it
    auto& waitTime = AddLabel(waitBox, "Time", "--:--:--", {0.5f, 1}, {0, -102}, {300, 40}, 34,
                              TextAnchor::MiddleCenter, engine::Color{0.6f, 0.85f, 1, 1});
    Dialog noMoney = AddDialog(dialogs, "DialogNoMoney", "Not enough money",
                               "Hunt for more, or watch a video for free coins.", "OK", "");
    gui.dialogShowVideo = video.root;
    gui.dialogTimeRemain = wait.root;
    gui.dialogNoMoney = noMoney.root;
    // The video opens the colour asked for and paints the car with it at once.
    Ref<GarageController> c = p.controller;
    video.yes->onClick.AddListener([c] {
        if (!c) return;
        // The inner callback tests the controller again, because it may run after the outer test
        // has stopped being true. It also asks for the shown car's paint at that point, not at the
        // tap.
        LockList::RewardedVideo(*c, [c] {
            if (!c) return;
            if (ColorSetting* paint = c->ShownColorSetting()) {
                // The colour is opened before it is chosen; the other way round, SetColor would be
                // asked for one that is still locked.
                paint->OpenedRewardColor();
                paint->SetColor(paint->colorNum);
            }
        });
    });

    BuildTopBar(canvas, p);
    BuildCarBar(canvas, p, noMoney);
    // BuildPaintRow fills this in, so it must run before the loop that passes the label to the
    // timers.
    engine::Text* countdown = nullptr;
    BuildPaintRow(canvas, p, countdown);
    BuildShop(canvas, p);
    for (const auto& car : p.cars)
        if (auto* timer = car ? car->GetComponent<DailyBonus>() : nullptr) {
            // Cars with a DailyBonus all write to the same two labels, one in the paint row and
            // one in the waiting dialog.
            timer->timer = countdown;
            timer->timer2 = &waitTime;
        }
    // This comes after the top bar and the car bar because it searches the canvas for the menu,
    // previous and next buttons they create.
    BuildShortcuts(canvas, {video, wait, noMoney});
}

}  // namespace content
