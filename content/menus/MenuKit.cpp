/*
 * Builds the camera and loading bar the menu scenes share, and returns the bar's parts so that the
 * caller can hide them or pass the fill image to its loader.
 */
#include "content/menus/MenuKit.h"

#include "content/common/Ui.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"

namespace content {

void AddMenuCamera(engine::Scene& scene) {
    engine::GameObject& o = scene.CreateObject("Main Camera");
    o.tag = "MainCamera";
    auto& cam = o.AddComponent<engine::Camera>();
    cam.clearFlags = engine::CameraClearFlags::SolidColor;
    cam.backgroundColor = kMenuBackdrop;
}

LoadingParts AddLoadingBar(engine::GameObject& canvas, const std::string& caption, float y) {
    LoadingParts parts;
    parts.label =
        &AddLabel(canvas, "LoadingLbl", caption, {0.5f, 0}, {0, y + 50}, {700, 50}, 32).gameObject();
    engine::GameObject& frame = AddBox(canvas, "LoadingBar", {0.5f, 0}, {0, y}, {620, 28}, {0, 0, 0, 0.6f});
    // The fill is centred and smaller than its 620 by 28 frame, which leaves a rim of 6 at each
    // end and 5 above and below.
    engine::GameObject& fill = AddBox(frame, "Fill", {0.5f, 0.5f}, {0, 0}, {608, 18}, kMenuAccent);
    auto& image = *fill.GetComponent<engine::Image>();
    // With the Filled type, fillAmount decides how much of the image is drawn, so the bar starts
    // empty while its rectangle keeps its full size.
    image.type = engine::ImageType::Filled;
    image.fillAmount = 0;
    parts.bar = &frame;
    parts.fill = &image;
    return parts;
}

}  // namespace content
