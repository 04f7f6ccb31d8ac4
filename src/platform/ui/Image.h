// A solid or textured box: panels, icons, button faces, and bars (Filled with fillAmount
// shows the left part, for health and fuel).
#pragma once

#include <memory>

#include "platform/ui/Graphic.h"

namespace engine {

class Texture;

enum class ImageType { Simple, Filled };

class Image : public Graphic {
public:
    // Authored by the UI builder.
    std::shared_ptr<const Texture> sprite;  // null: solid colour
    ImageType type = ImageType::Simple;
    float fillAmount = 1;  // 0..1, the share shown from the left when Filled

    void Emit(const Rect& rect, Color tint, UiEmit& emit) const override;
};

}  // namespace engine
