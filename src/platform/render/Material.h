// How a mesh renderer colours its mesh: a main colour, an optional texture and named colour
// properties. "_MaskColor" tints the paintable parts of a mesh (a car's body panels), so a
// garage can repaint a model without touching its other parts.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/math/Color.h"

namespace engine {

class Texture;

class Material {
public:
    static constexpr std::string_view kMaskColor = "_MaskColor";
    static constexpr std::string_view kMainColor = "_Color";

    Material() = default;
    explicit Material(Color main) : color(main) {}

    Color color = Color::white();            // main colour RGBA 0..1; alpha below 1 blends
    std::shared_ptr<const Texture> texture;  // multiplied with the colour over the mesh's uvs; may be null
    bool unlit = false;                      // true: colour as is, no light and no shading
    bool water = false;  // a water surface: the sky mirrored by the view's angle, ripples, the sun's glint

    // "_Color" is the main colour; any other name is kept as a named property.
    void SetColor(std::string_view property, Color c);
    Color GetColor(std::string_view property) const;  // white for a property never set
    bool HasProperty(std::string_view property) const;

private:
    std::map<std::string, Color, std::less<>> colors;
};

}  // namespace engine
