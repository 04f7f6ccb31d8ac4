// The garage's four pages, one per view: the main page, the car showroom with its paint
// panel, the hunter's outfit and the weapon rack. Each page creates the components that
// run it.
#pragma once

#include <array>
#include <functional>

#include "content/garage/GarageDialogs.h"
#include "content/garage/GarageRoom.h"
#include "platform/engine/Engine.h"

namespace content {

enum GaragePage { kMainPage = 0, kCarPage = 1, kPersonPage = 2, kWeaponPage = 3 };

struct GarageScreens {
    GarageRoom* room = nullptr;
    std::function<void()> hunt;                            // on to a level
    std::array<engine::Ref<engine::GameObject>, 4> pages;  // by GaragePage
    // Closes every page and sends the camera to another view.
    std::function<void(void (Menu2Controller::*)())> go;
};

void BuildPages(engine::GameObject& canvas, GarageScreens& s, DialogParts& d);

// Back to the main view and on to a hunt, bottom left and bottom right of a page.
void AddPageFooter(engine::GameObject& page, GarageScreens& s);

void BuildCarPage(engine::GameObject& page, GarageScreens& s, DialogParts& d);
void BuildOutfitPage(engine::GameObject& page, GarageScreens& s, DialogParts& d);
void BuildWeaponPage(engine::GameObject& page, GarageScreens& s);

}  // namespace content
