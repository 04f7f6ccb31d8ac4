// Small builders for the full-screen overlays the platform puts over the game (the ad
// player, the leaderboard screen): a top canvas that swallows every touch under it, labels
// and a button. The overlay's root survives scene loads; destroy it to take it down.
#pragma once

#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Text.h"

namespace engine {

class Button;
class GameObject;

namespace OverlayWidgets {

constexpr int kSortingOrder = 1000;  // over every canvas of the game

// A canvas over everything with a full-screen backdrop of `backdrop`.
GameObject& Canvas(const std::string& name, Color backdrop);
// A box anchored at `anchor` of the parent, at `position` from it, `size` reference pixels.
GameObject& Box(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size,
                Color color);
Text& Label(GameObject& parent, const std::string& name, const std::string& text, Vector2 anchor,
            Vector2 position, Vector2 size, float fontSize, TextAnchor alignment = TextAnchor::MiddleCenter);
Button& CloseButton(GameObject& parent, const std::string& name, const std::string& caption, Vector2 anchor,
                    Vector2 position, Vector2 size);

}  // namespace OverlayWidgets
}  // namespace engine
