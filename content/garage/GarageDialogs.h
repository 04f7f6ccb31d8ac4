// The garage's dialogs: each a dimmed screen with a box, a title, a message and one or two
// buttons that close it. The no-money and free-coins dialogs are wired to the garage
// controller here; the unlock dialogs' yes and no are wired by the pages that own them.
#pragma once

#include <array>
#include <string>

#include "platform/engine/Engine.h"

namespace engine {
class Button;
}
class GarageController2;

namespace content {

struct Dialog {
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Button> yes, no;  // `no` is empty for a one-button dialog
};

Dialog AddDialog(engine::GameObject& canvas, const std::string& name, const std::string& title,
                 const std::string& message, const std::string& yesCaption, const std::string& noCaption);

struct DialogParts {
    Dialog noMoney, freeCoins, colorUnlock;
    std::array<Dialog, 4> outfitUnlock;  // by Category
};

DialogParts BuildGarageDialogs(engine::GameObject& canvas, GarageController2& controller);

}  // namespace content
