// The car page: previous and next at the sides, the paint swatches and the buy or select
// button at the bottom.
#include <fmt/format.h>

#include "content/common/Ui.h"
#include "content/garage/GaragePages.h"
#include "content/garage/GarageStyle.h"
#include "garage/CarSet.h"
#include "garage/ColorButtons.h"
#include "garage/CurrentObjectIndex.h"
#include "garage/LockersColor.h"
#include "garage/SelectedObjectIndex.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace content {

using engine::GameObject;
using engine::Ref;

namespace {

constexpr int kSwatches = 5;

void BuildPaintPanel(GameObject& page, CarSet& cars, Dialog& unlock) {
    GameObject& panel =
        AddBox(page, "ColorPanel", {0.5f, 0}, {0, 160}, {kSwatches * 86 + 24, 100}, kPanelTint);
    GameObject& row = AddBox(panel, "ColorButtons", {0.5f, 0.5f}, {0, 0}, {kSwatches * 86 + 24, 100},
                             engine::Color::clear());
    auto& buttons = row.AddComponent<ColorButtons>();
    auto& lockers = row.AddComponent<LockersColor>();
    Ref<ColorButtons> b(&buttons);
    Ref<LockersColor> l(&lockers);
    for (int i = 0; i < kSwatches; ++i) {
        const float x = (i - (kSwatches - 1) / 2.0f) * 86;
        auto& swatch = AddButton(
            row, fmt::format("Color {}", i), "", {0.5f, 0.5f}, {x, 0}, {74, 74},
            [b, i] {
                if (b) b->OnBtnColor(i);
            },
            engine::Color::white());
        buttons.colorBtns.push_back(swatch.GetComponent<engine::Image>());
    }
    // The locks lie over the swatches, so a locked colour's tap opens the unlock dialog.
    for (int i = 0; i < kSwatches; ++i) {
        const float x = (i - (kSwatches - 1) / 2.0f) * 86;
        auto& lock = AddButton(
            row, fmt::format("Lock {}", i), "AD", {0.5f, 0.5f}, {x, 0}, {74, 74},
            [l, i] {
                if (l) l->OnBtnLocker(i);
            },
            kLockTint);
        lockers.colorLckrs.push_back(&lock.gameObject());
    }
    lockers.dialogShowRewAd = unlock.root;
    unlock.yes->onClick.AddListener([l] {
        if (l) l->OnBtnOkUnlockColor();
    });
    unlock.no->onClick.AddListener([l] {
        if (l) l->OnBtnNoUnlockColor();
    });
    cars.colorButtons = &buttons;
    cars.colorLockers = &lockers;
    AddLabel(panel, "Caption", "Paint", {0.5f, 1}, {0, 18}, {300, 32}, 24);
}

}  // namespace

void BuildCarPage(GameObject& page, GarageScreens& s, DialogParts& d) {
    // The showroom runs from the start, so the chosen car stands there before its page opens.
    GameObject& showroom = engine::Engine::Current().CreateObject("Showroom");
    showroom.AddComponent<CurrentObjectIndex>();
    showroom.AddComponent<SelectedObjectIndex>();  // "SelectedCarIndex": the car every level spawns
    auto& cars = showroom.AddComponent<CarSet>();
    cars.cars = s.room->cars;
    Ref<CarSet> c(&cars);
    AddButton(page, "PrevBtn", "<", {0, 0.5f}, {80, 20}, {100, 130}, [c] {
        if (c) c->OnBtnPrev();
    });
    AddButton(page, "NextBtn", ">", {1, 0.5f}, {-80, 20}, {100, 130}, [c] {
        if (c) c->OnBtnNext();
    });
    auto& buy = AddButton(
        page, "BuyBtn", "Buy", {0.5f, 0}, {0, 62}, kBigButton,
        [c] {
            if (c) c->OnBtnBuy();
        },
        kAccent);
    GameObject& tag = AddBox(buy.gameObject(), "PriceTag", {0.5f, 1}, {0, 8}, {220, 40}, kPanelTint);
    tag.GetComponent<engine::RectTransform>()->pivot = {0.5f, 0};  // above the button
    cars.labelPrice = &AddLabel(tag, "Price", "0", {0.5f, 0.5f}, {12, 0}, {190, 40}, 28,
                                engine::TextAnchor::MiddleCenter, kGold);
    AddLabel(tag, "Currency", "$", {0, 0.5f}, {22, 0}, {30, 40}, 28, engine::TextAnchor::MiddleCenter, kGold);
    cars.buttonBuy = &buy.gameObject();
    cars.buttonSelect = &AddButton(
                             page, "SelectBtn", "Select", {0.5f, 0}, {0, 62}, kBigButton,
                             [c] {
                                 if (c) c->OnBtnSelect();
                             },
                             kAccent)
                             .gameObject();
    BuildPaintPanel(page, cars, d.colorUnlock);
    // The price tag sits where the paint panel would: a locked car has no paint to choose.
    AddPageFooter(page, s);
}

}  // namespace content
