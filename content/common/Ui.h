// Small builders for the game's screens: panels, labels and buttons on a canvas, laid out in
// the 1280 x 720 reference pixels every canvas scales from.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Text.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace content {

// A canvas root (sortingOrder orders canvases) and a full-screen panel under a parent.
engine::GameObject& AddCanvas(engine::Scene& scene, const std::string& name, int sortingOrder = 0);
engine::GameObject& AddScreenPanel(engine::GameObject& parent, const std::string& name,
                                   const engine::Color& color = engine::Color::clear());
// A box anchored at `anchor` of its parent (0..1 from the bottom left), `position` from it.
engine::GameObject& AddBox(engine::GameObject& parent, const std::string& name, engine::Vector2 anchor,
                           engine::Vector2 position, engine::Vector2 size, const engine::Color& color);
engine::Text& AddLabel(engine::GameObject& parent, const std::string& name, const std::string& text,
                       engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size, float fontSize,
                       engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                       const engine::Color& color = engine::Color::white());
// A round-cornered look is beyond primitives: a dark translucent box with a caption.
engine::Button& AddButton(engine::GameObject& parent, const std::string& name, const std::string& caption,
                          engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                          std::function<void()> onClick = {},
                          const engine::Color& color = {0.08f, 0.1f, 0.08f, 0.72f});

}  // namespace content
