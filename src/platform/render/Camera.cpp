/*
 * Turns camera settings into matrices and maps points between the world and the screen. Sizes flow
 * one way: TargetSize gives pixelRect, that gives aspect, and aspect shapes the projection.
 * WorldToScreenPoint and ScreenPointToRay share these matrices and this viewport, so they undo
 * each other. Enabling and disabling keep the render service's camera list, which main() searches.
 */
#include "platform/render/Camera.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/GameObject.h"
#include "platform/render/RenderService.h"
#include "platform/render/RenderTexture.h"

namespace engine {

Camera* Camera::main() {
    RenderService* r = RenderService::Current();
    if (!r) return nullptr;
    Camera* first = nullptr;
    for (Camera* c : r->Cameras()) {
        if (c->CompareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

Vector2 Camera::TargetSize() const {
    if (targetTexture)
        return {static_cast<float>(targetTexture->width()), static_cast<float>(targetTexture->height())};
    RenderService* r = RenderService::Current();
    glm::ivec2 s = r ? r->ScreenSize() : RenderService::kDefaultScreen;
    return {static_cast<float>(s.x), static_cast<float>(s.y)};
}

Rect Camera::pixelRect() const {
    Vector2 t = TargetSize();
    // On an 800 x 600 target, rect {0.5, 0, 0.5, 1} gives {400, 0, 400, 600}, an aspect of 0.67.
    return {rect.x * t.x, rect.y * t.y, rect.width * t.x, rect.height * t.y};
}

float Camera::aspect() const {
    Rect p = pixelRect();
    return p.height > 0 ? p.width / p.height : 1.0f;
}

glm::mat4 Camera::ViewMatrix() const {
    const Transform& t = transform();
    glm::vec3 eye = t.position().glm();
    return glm::lookAtLH(eye, eye + t.forward().glm(), t.up().glm());
}

glm::mat4 Camera::ProjectionMatrix() const {
    return ProjectionMatrix(farClipPlane);
}

glm::mat4 Camera::ProjectionMatrix(float farPlane) const {
    float a = aspect();
    // A far plane at or before the near one moves just past it, so the depth range never becomes
    // zero or inverted: near 0.3 with far 0.2 gives 0.31.
    float n = nearClipPlane, f = farPlane > nearClipPlane ? farPlane : nearClipPlane + 0.01f;
    if (orthographic)
        return glm::orthoLH_NO(-orthographicSize * a, orthographicSize * a, -orthographicSize,
                               orthographicSize, n, f);
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), a, n, f);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    glm::vec4 eye = ViewMatrix() * glm::vec4(world.glm(), 1);
    glm::vec4 clip = ProjectionMatrix() * eye;
    Rect p = pixelRect();
    // In perspective w nears zero beside the camera's plane. Larger negative values keep their
    // sign, so points behind the camera come out mirrored and only z tells them apart.
    float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
    glm::vec2 ndc = glm::vec2(clip) / w;
    return {p.x + (ndc.x + 1) * 0.5f * p.width, p.y + (ndc.y + 1) * 0.5f * p.height, eye.z};
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    Rect p = pixelRect();
    // A viewport without width or height uses its centre on that axis instead of dividing by zero.
    glm::vec2 ndc(p.width > 0 ? (screen.x - p.x) / p.width * 2 - 1 : 0,
                  p.height > 0 ? (screen.y - p.y) / p.height * 2 - 1 : 0);
    glm::mat4 inverse = glm::inverse(ProjectionMatrix() * ViewMatrix());
    glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1, 1);
    glm::vec4 farPoint = inverse * glm::vec4(ndc, 1, 1);
    glm::vec3 a = glm::vec3(nearPoint) / nearPoint.w, b = glm::vec3(farPoint) / farPoint.w;
    return {Vector3(a), Vector3(glm::normalize(b - a))};
}

void Camera::OnEnable() {
    RenderService::Require().Add(*this);
}

void Camera::OnDisable() {
    if (RenderService* r = RenderService::Current()) r->Remove(*this);
}

}  // namespace engine
