// A level's minimap: the camera high above the player drawing the markers (and the ground
// under them) into a picture, the walker's and the vehicle's markers, and the round view of
// that picture that the on-foot and the driving displays show.
#pragma once

#include <memory>

#include "platform/engine/Engine.h"

class MiniMap;
namespace engine {
class RawImage;
class RenderTexture;
}  // namespace engine

namespace content::markers {

inline constexpr float kDefaultCarDistance = 150;  // world units from the walker to the map's edge
inline constexpr int kMapPictureSize = 256;        // pixels of the minimap camera's picture

struct MiniMapRig {
    engine::Ref<MiniMap> map;
    std::shared_ptr<engine::RenderTexture> picture;  // what the minimap camera draws into
};

// Builds the map, its camera and the three player markers in the scene being built. Give
// the result's map to the level controller's `miniMap`.
MiniMapRig BuildMiniMap(engine::Scene& scene, float carDistance = kDefaultCarDistance);

// A round view of the map in the top right corner of a display (a canvas or a panel in one).
engine::RawImage& AddMiniMapView(engine::GameObject& display, const MiniMapRig& rig, float size = 220);

}  // namespace content::markers
