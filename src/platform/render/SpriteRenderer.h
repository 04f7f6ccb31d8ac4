// A flat picture in the world: a marker over an animal, a spot on the ground. It either
// turns to face each camera that draws it or lies flat on the ground along its object's
// heading. Drawn unlit by default, so markers read the same by day and in fog.
#pragma once

#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace engine {

class Texture;

enum class SpriteFacing { Camera, Flat };

class SpriteRenderer : public Behaviour {
public:
    // Authored by the scene builder.
    std::shared_ptr<const Texture> sprite;       // null: a solid quad of `color`
    Color color = Color::white();                // RGBA 0..1, times the sprite
    Vector2 size{1, 1};                          // world units, before the object's scale
    SpriteFacing facing = SpriteFacing::Camera;  // turn to the camera, or lie flat facing up
    bool unlit = true;                           // false: lit and fogged like the meshes

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
