/*
 * AddDialog builds a dialog hidden, with buttons that already close it, and returns its root and
 * buttons. BuildGarageDialogs adds the controller's actions as further listeners, so one press
 * both closes the dialog and acts. The controller also receives the roots of the free-coins and
 * no-money dialogs, while the colour and outfit dialogs leave here with nothing but closing wired.
 */
#include "content/garage/GarageDialogs.h"

#include <fmt/format.h>

#include "content/common/Ui.h"
#include "content/garage/GarageStyle.h"
#include "garage/GarageController2.h"
#include "platform/ui/Button.h"

namespace content {

using engine::GameObject;
using engine::Ref;

Dialog AddDialog(GameObject& canvas, const std::string& name, const std::string& title,
                 const std::string& message, const std::string& yesCaption, const std::string& noCaption) {
    // The dimmed screen takes every touch, so nothing behind the dialog can be pressed; the
    // box keeps to the bottom, so a previewed colour or item stays in sight above it.
    GameObject& root = AddScreenPanel(canvas, name, {0, 0, 0, 0.35f});
    GameObject& box = AddBox(root, "Box", {0.5f, 0}, {0, 24}, {660, 236}, {0.12f, 0.13f, 0.12f, 0.97f});
    auto& t = AddLabel(box, "Title", title, {0.5f, 1}, {0, -14}, {620, 50}, 34);
    t.fontStyle = engine::Font::Style::Bold;
    t.color = kGold;
    AddLabel(box, "Message", message, {0.5f, 1}, {0, -66}, {620, 70}, 25);
    // The click handler outlives this call, so it holds a reference it can test; once the root is
    // gone a press does nothing.
    Ref<GameObject> self(&root);
    auto close = [self] {
        if (self) self->SetActive(false);
    };
    Dialog d;
    d.root = &root;
    // An empty noCaption makes a one-button dialog with Yes centred at 0. With two, the buttons
    // sit at 150 and -150, and their width of 250 leaves a gap of 50 between them.
    const bool two = !noCaption.empty();
    d.yes = &AddButton(box, "YesBtn", yesCaption, {0.5f, 0}, {two ? 150.0f : 0.0f, 20}, {250, 72}, close,
                       kAccent);
    if (two) d.no = &AddButton(box, "NoBtn", noCaption, {0.5f, 0}, {-150, 20}, {250, 72}, close);
    root.SetActive(false);
    return d;
}

DialogParts BuildGarageDialogs(GameObject& canvas, GarageController2& controller) {
    DialogParts d;
    Ref<GarageController2> c(&controller);
    d.freeCoins = AddDialog(canvas, "FreeCoins", "Free coins",
                            fmt::format("Watch a short video and get {} coins.", controller.freeCoinsReward),
                            "Watch", "Not now");
    d.freeCoins.yes->onClick.AddListener([c] {
        if (c) c->OnBtnOkFreeCoins();
    });
    d.noMoney = AddDialog(canvas, "DialogNoMoney", "Not enough money",
                          "Hunt for more, or watch a video for coins.", "Free coins", "OK");
    d.noMoney.yes->onClick.AddListener([c] {
        if (c) c->OnBtnFreeCoins();
    });
    controller.freeCoins = d.freeCoins.root;
    controller.dialogNoMoney = d.noMoney.root;

    d.colorUnlock = AddDialog(canvas, "DialogUnlockColor", "Locked colour",
                              "Watch a short video to keep this colour.", "Watch", "No");
    // The order must follow Category, which indexes outfitUnlock, and there must be a name for
    // every slot of that array.
    const char* names[] = {"Hat", "Cloth", "Beard", "Glasses"};
    for (size_t i = 0; i < d.outfitUnlock.size(); ++i)
        d.outfitUnlock[i] = AddDialog(canvas, fmt::format("DialogUnlock{}", names[i]), "Locked item",
                                      "Watch a short video to keep this item.", "Watch", "No");
    return d;
}

}  // namespace content
