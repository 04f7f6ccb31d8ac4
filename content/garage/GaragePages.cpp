/*
 * Creates the four pages hidden, defines how to leave one, and then fills them. A page button
 * passes a Menu2Controller view method to `go`, which hides the pages, releases the orbit and
 * calls that method; opening the next page is left to whoever listens for the view's arrival.
 */
#include "content/garage/GaragePages.h"

#include "content/common/Ui.h"
#include "content/garage/GarageStyle.h"
#include "garage/Menu2Controller.h"
#include "platform/ui/Button.h"
#include "vehicle/MouseOrbitImproved.h"

namespace content {

using engine::GameObject;
using engine::Ref;

namespace {

void BuildMainPage(GameObject& page, GarageScreens& s) {
    auto& title = AddLabel(page, "Title", "GARAGE", {0.5f, 1}, {0, -60}, {600, 80}, 56);
    title.fontStyle = engine::Font::Style::Bold;
    // Pairs a button with the view method it sends to `go`, so another station is one more row
    // here.
    const struct {
        const char* name;
        const char* caption;
        void (Menu2Controller::*view)();
        float x;
    } stations[] = {{"HunterBtn", "Hunter", &Menu2Controller::SetTpsView, -260},
                    {"CarsBtn", "Cars", &Menu2Controller::SetCarView, 0},
                    {"WeaponsBtn", "Weapons", &Menu2Controller::SetWeaponView, 260}};
    for (const auto& st : stations)
        AddButton(page, st.name, st.caption, {0.5f, 0}, {st.x, 170}, kBigButton,
                  [go = s.go, view = st.view] { go(view); });
    AddButton(page, "HuntBtn", "Hunt", {1, 0}, {-140, 62}, kBigButton, s.hunt, kAccent);
}

}  // namespace

void AddPageFooter(GameObject& page, GarageScreens& s) {
    AddButton(page, "BackBtn", "Back", {0, 0}, {130, 62}, kBigButton,
              [go = s.go] { go(&Menu2Controller::SetNearView); });
    AddButton(page, "HuntBtn", "Hunt", {1, 0}, {-140, 62}, kBigButton, s.hunt, kAccent);
}

void BuildPages(GameObject& canvas, GarageScreens& s, DialogParts& d) {
    const char* names[] = {"MainPage", "CarPage", "PersonPage", "WeaponPage"};
    // The names stand in GaragePage order, because the index is also the page's number.
    for (size_t i = 0; i < s.pages.size(); ++i) {
        GameObject& page = AddScreenPanel(canvas, names[i]);
        page.SetActive(false);  // the first view's arrival opens the main page
        s.pages[i] = &page;
    }
    // Held by copy in the function below, so it does not depend on `s` or the room after building.
    Ref<Menu2Controller> menu = s.room->menu;
    Ref<MouseOrbitImproved> orbit = s.room->orbit;
    // Must be set before the page builders run: their buttons copy it, and a copy of an empty
    // std::function throws when called.
    s.go = [pages = s.pages, menu, orbit](void (Menu2Controller::*view)()) {
        for (const auto& p : pages)
            if (p) p->SetActive(false);
        // Without a menu the pages stay closed and no view is called.
        if (!menu) return;
        // The orbit lets go of the camera and is reset for the next visit.
        if (orbit) orbit->SetEnabled(false);
        menu->MoveCarCamToInitPos();
        (menu.get()->*view)();
    };
    BuildMainPage(*s.pages[kMainPage], s);
    BuildCarPage(*s.pages[kCarPage], s, d);
    BuildOutfitPage(*s.pages[kPersonPage], s, d);
    BuildWeaponPage(*s.pages[kWeaponPage], s);
}

}  // namespace content
