/*
 * Keeps one axis of scaleOnRatio1 and multiplies the other by the screen's aspect ratio.
 */
#include "menus/GUIAspectRatioScale.h"

#include "platform/engine/Engine.h"
#include "platform/system/Application.h"

void GUIAspectRatioScale::SetScale() {
    auto* app = engine::Engine::Current().GetService<engine::Application>();
    if (!app || app->ScreenWidth() <= 0 || app->ScreenHeight() <= 0) return;
    const float w = static_cast<float>(app->ScreenWidth()), h = static_cast<float>(app->ScreenHeight());
    const float x = scaleOnRatio1.x, y = scaleOnRatio1.y;
    // At 1920 x 1080, Width gives y = 0.1 * 1920 / 1080, about 0.178; Height gives x about 0.056.
    transform().SetLocalScale(sizeBy == SizeBy::Width ? engine::Vector3{x, y * w / h, 1}
                                                      : engine::Vector3{x * h / w, y, 1});
}
