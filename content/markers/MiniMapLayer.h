// The layer of everything only the minimap camera shows: the markers over the walker, the
// vehicle and the animals. The minimap camera's culling mask includes it; every other camera
// of a level leaves it out (ExcludeMiniMap).
#pragma once

namespace content {

inline constexpr int kMiniMapLayer = 8;
inline constexpr int kMiniMapLayerMask = 1 << kMiniMapLayer;

// A camera culling mask with the minimap's layer taken out.
constexpr int ExcludeMiniMap(int cullingMask) {
    return cullingMask & ~kMiniMapLayerMask;
}

}  // namespace content
