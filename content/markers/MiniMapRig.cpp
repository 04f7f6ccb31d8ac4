/*
 * Sets up a camera that looks straight down and draws the marker layer into a texture, then shows
 * that texture as a round picture on a display. BuildMiniMap comes first: it makes the texture,
 * the camera and the three player markers, and wires them into a MiniMap component. AddMiniMapView
 * takes the finished rig and can be called for several displays, because a view holds a share of
 * the same texture and needs no camera of its own.
 */
#include "content/markers/MiniMapRig.h"

#include "content/markers/Markers.h"
#include "content/markers/MiniMapLayer.h"
#include "hunt/MiniMap.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"

namespace content::markers {

namespace {

constexpr float kMapMargin = 1.15f;  // the map shows a little past the far markers
constexpr float kRimWidth = 6;       // reference pixels of the dark ring round the view

// A template is a name and a build function, so the object is created empty and the function fills
// it. The scene owns the object; the caller just keeps a reference to its transform.
engine::Transform& Place(engine::Scene& scene, const engine::Template& marker) {
    engine::GameObject& o = scene.CreateObject(marker.name);
    marker.build(o);
    return o.transform();
}

}  // namespace

MiniMapRig BuildMiniMap(engine::Scene& scene, float carDistance) {
    MiniMapRig rig;
    rig.picture = std::make_shared<engine::RenderTexture>(kMapPictureSize, kMapPictureSize);

    engine::GameObject& cameraObject = scene.CreateObject("MiniMapCamera");
    cameraObject.transform().SetPositionAndRotation({0, MiniMap::kCameraHeight, 0},
                                                    engine::Quaternion::Euler(90, 0, 0));
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.orthographic = true;
    // The default distance of 150 gives 172.5, which leaves 22.5 units of room so that a marker
    // sitting at the full distance is not cut off at the edge.
    camera.orthographicSize = carDistance * kMapMargin;
    camera.nearClipPlane = 1;
    camera.farClipPlane = MiniMap::kCameraHeight + 200;  // down past the lowest valley
    camera.depth = -10;                                  // drawn before the cameras that show it
    camera.clearFlags = engine::CameraClearFlags::SolidColor;
    camera.backgroundColor = {0.16f, 0.22f, 0.14f, 1};
    // Markers only: drawing the whole level a second time into the map would halve the frame rate.
    camera.cullingMask = kMiniMapLayerMask;
    camera.targetTexture = rig.picture;

    engine::GameObject& mapObject = scene.CreateObject("MiniMap");
    auto& map = mapObject.AddComponent<MiniMap>();
    map.miniMapCamera = &cameraObject.transform();
    map.carDistance = carDistance;
    map.playerFpsIndicatorTransform = &Place(scene, WalkerMarker());
    map.playerCarIndicatorTransformNear = &Place(scene, VehicleMarkerNear());
    map.playerCarIndicatorTransformFar = &Place(scene, VehicleMarkerFar());
    // The near and far markers stand for the same vehicle, so one of them has to start hidden or
    // both would show at once.
    map.playerCarIndicatorTransformFar->gameObject().SetActive(false);
    rig.map = &map;
    return rig;
}

engine::RawImage& AddMiniMapView(engine::GameObject& display, const MiniMapRig& rig, float size) {
    engine::Engine& e = engine::Engine::Current();

    engine::GameObject& rim = e.CreateObject("MiniMapRim", &display.transform());
    rim.AddComponent<engine::RectTransform>().Place({1, 1}, {-20, -20}, {size, size});
    auto& ring = rim.AddComponent<engine::RawImage>();
    // One white pixel is enough: the colour below tints it and `circular` cuts the shape.
    ring.texture = engine::Texture::Create(1, 1, {255, 255, 255, 255});
    ring.color = {0.08f, 0.08f, 0.06f, 0.85f};
    ring.circular = true;
    ring.raycastTarget = false;

    engine::GameObject& view = e.CreateObject("MiniMapView", &rim.transform());
    // The inset leaves the rim visible all round: at the default size of 220 the picture is 208
    // across.
    view.AddComponent<engine::RectTransform>().Stretch(kRimWidth);
    auto& picture = view.AddComponent<engine::RawImage>();
    picture.renderTexture = rig.picture;
    picture.circular = true;
    picture.raycastTarget = false;  // touches on the map still steer and look
    return picture;
}

}  // namespace content::markers
