// Text floating at a point of the world, turned to the viewer: "+150" over a shot animal,
// a name over a car. It is drawn with the UI, under the canvases, at the main camera's view
// of its object's position; behind the camera it is not drawn.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/Font.h"

namespace engine {

class WorldText : public Behaviour {
public:
    // Authored by the builder or the game.
    std::string text;
    float fontSize = 28;  // em size in reference pixels (1280 x 720) at any distance
    Color color = Color::white();
    Vector3 offset;  // world units from the object's position
    Font::Style fontStyle = Font::Style::Bold;

    // Where it shows this frame: screen pixels from the bottom left, z the distance in
    // front of the main camera; false when there is no camera or the point is behind it.
    bool ScreenPosition(Vector3& out) const;

    bool DumpText(std::string& out) const override {
        out = text;
        return true;
    }
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
