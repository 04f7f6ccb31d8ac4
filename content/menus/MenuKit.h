// What the menu scenes share: a camera that clears to the menus' colour, the canvas, the
// loading label with its bar, and the colours.
#pragma once

#include <string>

#include "platform/engine/Engine.h"
#include "platform/math/Color.h"

namespace engine {
class Image;
}

namespace content {

inline constexpr engine::Color kMenuBackdrop{0.07f, 0.11f, 0.08f, 1};
inline constexpr engine::Color kMenuPanel{0.02f, 0.04f, 0.02f, 0.82f};
inline constexpr engine::Color kMenuAccent{0.86f, 0.62f, 0.2f, 1};
inline constexpr engine::Color kMenuButton{0.16f, 0.24f, 0.14f, 0.95f};

void AddMenuCamera(engine::Scene& scene);

struct LoadingParts {
    engine::Ref<engine::GameObject> label;  // "Loading ..."
    engine::Ref<engine::GameObject> bar;    // the bar's frame
    engine::Ref<engine::Image> fill;        // its filled image
};
// A label and a bar near the bottom of the canvas.
LoadingParts AddLoadingBar(engine::GameObject& canvas, const std::string& caption, float y = 70);

}  // namespace content
