// A texture shown as it is: a picture, or what a camera draws into its render texture (the
// minimap), optionally cut to the circle inside the box.
#pragma once

#include <memory>

#include "platform/math/Rect.h"
#include "platform/ui/Graphic.h"

namespace engine {

class RenderTexture;
class Texture;

class RawImage : public Graphic {
public:
    // Authored by the UI builder.
    std::shared_ptr<const Texture> texture;              // or
    std::shared_ptr<const RenderTexture> renderTexture;  // a camera's target; wins when both are set
    Rect uvRect{0, 0, 1, 1};                             // part of the texture shown, v from the top
    bool circular = false;                               // only the ellipse inside the box shows

    void Emit(const Rect& rect, Color tint, UiEmit& emit) const override;
};

}  // namespace engine
