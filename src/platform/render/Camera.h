// A view of the world. Cameras draw in ascending `depth`, each into its viewport rectangle of
// the screen (or of its render texture), seeing the objects whose layer is in its culling
// mask. Screen points are pixels from the bottom-left corner, like touches.
#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/Ray.h"

namespace engine {

class RenderTexture;

enum class CameraClearFlags {
    Skybox,      // the sky colour of the scene's RenderSettings
    SolidColor,  // backgroundColor
    Depth,       // keeps what earlier cameras drew, clears depth only
    Nothing,
};

class Camera : public Behaviour {
public:
    // Authored by the scene builder.
    bool orthographic = false;
    float orthographicSize = 5;  // world units from the centre to the top edge
    float fieldOfView = 60;      // degrees, vertical
    float nearClipPlane = 0.3f;  // world units
    float farClipPlane = 1000;   // world units
    Rect rect{0, 0, 1, 1};       // viewport as fractions of the target, from the bottom left
    float depth = 0;             // drawn in ascending order; higher draws over lower
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};  // for SolidColor
    int cullingMask = ~0;                          // bit n: draws objects on layer n
    std::shared_ptr<RenderTexture> targetTexture;  // null: the screen

    // The first live camera tagged "MainCamera", else the first live camera; null if none.
    static Camera* main();

    // The target's size in pixels: the render texture's, else the screen's.
    Vector2 TargetSize() const;
    Rect pixelRect() const;  // the viewport in pixels of the target
    float aspect() const;    // viewport width over height

    glm::mat4 ViewMatrix() const;                      // world to camera, left-handed, looking along +Z
    glm::mat4 ProjectionMatrix() const;                // camera to clip, -w..w on every axis
    glm::mat4 ProjectionMatrix(float farPlane) const;  // the same, cut short at `farPlane` world units
    bool SeesLayer(int layer) const { return (cullingMask >> (layer & 31)) & 1; }

    // x, y in pixels of the target from the bottom left; z the distance in front of the
    // camera in world units (negative behind it).
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // Through the screen point (pixels from the bottom left; z ignored), from the near plane.
    Ray ScreenPointToRay(const Vector3& screen) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
