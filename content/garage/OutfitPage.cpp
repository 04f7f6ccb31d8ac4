// The outfit page: four tabs, each with its list of items, locks over the locked ones, and
// the left of the screen to turn the figure with a drag.
#include <fmt/format.h>

#include "content/characters/Outfit.h"
#include "content/common/Ui.h"
#include "content/garage/GaragePages.h"
#include "content/garage/GarageStyle.h"
#include "garage/PersonCustomButtons.h"
#include "garage/PersonCustomize.h"
#include "hunt/HudTouchZone.h"
#include "platform/packages/joystick/TouchArea.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace content {

using engine::GameObject;
using engine::Ref;

namespace {

// Rows advance by 58 + 8 = 66 units, so five of them fill a list 330 tall. Hung 88 below the
// panel's top, the list ends at 418 of the panel's 440. A sixth item would run past both.
constexpr float kPanelW = 470, kItemH = 58, kItemGap = 8;
// Indexed by the numeric value of Category, so the order here must follow that enum and there must
// be a name for each of the kCategoryCount tabs.
const char* kTabNames[] = {"Hats", "Clothes", "Beards", "Glasses"};

// Reads the refs that BuildOutfitPage stores on the figure, and the caller dereferences the
// result, so those four must be assigned first. Glasses leaves the switch for the last return,
// which gives every value of the argument a result.
ItemLockers* LockersOf(PersonCustomize& p, Category c) {
    switch (c) {
        case Category::Hats:
            return p.hatLockers.get();
        case Category::Clothes:
            return p.clothLockers.get();
        case Category::Beards:
            return p.beardLockers.get();
        case Category::Glasses:
            break;
    }
    return p.glassesLockers.get();
}

// One tab's list: a button per item and a lock over each.
GameObject& BuildItemList(GameObject& panel, Category c, PersonCustomButtons& buttons, ItemLockers& lockers,
                          Dialog& unlock) {
    GameObject& list = AddBox(panel, fmt::format("{}List", kTabNames[static_cast<int>(c)]), {0.5f, 1},
                              {0, -88}, {kPanelW - 30, 5 * (kItemH + kItemGap)}, engine::Color::clear());
    list.GetComponent<engine::RectTransform>()->pivot = {0.5f, 1};
    // The click handlers run long after this function has returned, so they copy these refs and
    // test them on each click rather than hold on to the reference parameters.
    Ref<PersonCustomButtons> b(&buttons);
    Ref<ItemLockers> l(&lockers);
    const auto& names = OutfitNames(c);
    auto& images = buttons.Buttons(c);
    for (size_t i = 0; i < names.size(); ++i) {
        // Item 0 sits at 0, item 1 at -66 and item 2 at -132, measured down from the list's top.
        const float y = -static_cast<float>(i) * (kItemH + kItemGap);  // the top edge
        auto& item = AddButton(
            list, fmt::format("Item {}", i), names[i], {0.5f, 1}, {0, y}, {kPanelW - 40, kItemH},
            [b, c, i] {
                if (b) b->OnBtnItem(c, static_cast<int>(i));
            },
            engine::Color::white());
        // The face takes the highlight colour; the caption stays dark on it.
        item.GetComponentInChildren<engine::Text>(true)->color = {0.1f, 0.1f, 0.1f, 1};
        images.push_back(item.GetComponent<engine::Image>());
        // The lock has the same place and size as its item and is added after it, so it covers the
        // item and carries the same name in its caption.
        auto& lock = AddButton(
            list, fmt::format("Lock {}", i), names[i] + "  -  locked", {0.5f, 1}, {0, y},
            {kPanelW - 40, kItemH},
            [l, i] {
                if (l) l->OnBtnLocker(static_cast<int>(i));
            },
            kItemLockTint);
        // One lock is pushed per item, so lckrs[i] belongs to item i, the same number the click
        // handler passes on.
        lockers.lckrs.push_back(&lock.gameObject());
    }
    lockers.dialogShowRewAd = unlock.root;
    lockers.personCustomButtons = &buttons;
    // The caller gives each category its own dialog, so a yes or no here reaches only this
    // category's lockers.
    unlock.yes->onClick.AddListener([l] {
        if (l) l->OnBtnOkUnlock();
    });
    unlock.no->onClick.AddListener([l] {
        if (l) l->OnBtnNoUnlock();
    });
    return list;
}

void BuildFigureDrag(GameObject& page) {
    // The left of the screen, where the figure stands, turns him with a drag.
    GameObject& area = engine::Engine::Current().CreateObject("FigureDrag", &page.transform());
    auto& rect = area.AddComponent<engine::RectTransform>();
    // With a zero sizeDelta the area is exactly what the anchors span: the left 55% of the width,
    // from 20% to 85% of the height, on a screen of any shape.
    rect.anchorMin = {0, 0.2f};
    rect.anchorMax = {0.55f, 0.85f};
    rect.sizeDelta = {0, 0};
    auto& drag = area.AddComponent<engine::TouchArea>();
    drag.sensitivity = 0.08f;
    area.AddComponent<HudTouchZone>().lookArea = &drag;
}

}  // namespace

// Needs a room that already has its figure, since both are used at once. The customizer and its
// lockers come first, then the tabs and lists that point at them.
void BuildOutfitPage(GameObject& page, GarageScreens& s, DialogParts& d) {
    BuildFigureDrag(page);
    GameObject& panel = AddBox(page, "OutfitPanel", {1, 0.5f}, {-24, 40}, {kPanelW, 440}, kPanelTint);
    auto& buttons = panel.AddComponent<PersonCustomButtons>();
    buttons.selectedBtnColor = kSelected;
    buttons.unselectedBtnColor = kUnselected;

    GameObject& figure = *s.room->figure;
    auto& customize = figure.AddComponent<PersonCustomize>();
    const Outfit& o = s.room->outfit;
    customize.hat = o.hat;
    customize.cloth = o.cloth;
    customize.beard = o.beard;
    customize.glasses = o.glasses;
    // The lockers live on the panel while the customizer sits on the figure. All four must exist
    // before the loop below, where LockersOf hands them to the lists.
    customize.hatLockers = &panel.AddComponent<LockersHat>();
    customize.clothLockers = &panel.AddComponent<LockersCloth>();
    customize.beardLockers = &panel.AddComponent<LockersBeard>();
    customize.glassesLockers = &panel.AddComponent<LockersGlasses>();
    buttons.personCustomize = &customize;

    Ref<PersonCustomButtons> b(&buttons);
    for (int c = 0; c < kCategoryCount; ++c) {
        // Centres four tabs on the panel: x is -168, -56, 56 and 168. At 106 wide they stand 6
        // apart; another number of tabs needs another centre than 1.5.
        const float x = (c - 1.5f) * 112;
        auto& tab = AddButton(
            panel, fmt::format("Tab {}", kTabNames[c]), kTabNames[c], {0.5f, 1}, {x, -16}, {106, 56},
            [b, c] {
                if (b) b->OnBtnCategory(c);
            },
            engine::Color::white());
        tab.GetComponentInChildren<engine::Text>(true)->color = {0.1f, 0.1f, 0.1f, 1};
        buttons.buttonsCategories.push_back(tab.GetComponent<engine::Image>());
        const auto cat = static_cast<Category>(c);
        GameObject& list = BuildItemList(panel, cat, buttons, *LockersOf(customize, cat), d.outfitUnlock[c]);
        // Tab images and lists are pushed in the same category order, so one index picks both.
        list.SetActive(c == 0);  // the hats first
        buttons.lists.push_back(&list);
    }
    AddPageFooter(page, s);
}

}  // namespace content
