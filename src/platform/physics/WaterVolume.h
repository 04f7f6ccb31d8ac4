// A round body of water: its surface at this object's height, out to `radius` from it. A
// level puts one on each pond; what splashes (a car's wheels, the hunter's boots, a shot)
// asks how deep a point lies in any of them.
#pragma once

#include <optional>

#include "platform/engine/Behaviour.h"
#include "platform/math/Vector3.h"

namespace engine {

class WaterVolume : public Behaviour {
public:
    // Authored.
    float radius = 10;  // world units out to the shore

    // How far `point` lies under the surface of the water it is in (negative: above it), or
    // nullopt where there is no water under it.
    static std::optional<float> DepthAt(const Vector3& point);
    // Where the line from `from` down to `to` passes through a water surface, if it does.
    static std::optional<Vector3> Crossing(const Vector3& from, const Vector3& to);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
