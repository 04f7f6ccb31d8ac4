#include "platform/physics/WaterVolume.h"

#include <algorithm>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"

namespace engine {
namespace {

struct Live {
    std::vector<const WaterVolume*> list;
};

std::vector<const WaterVolume*>& LiveWater() {
    return Engine::Current().Local<Live>().list;
}

bool Over(const WaterVolume& w, const Vector3& p) {
    const Vector3 c = w.transform().position();
    const float dx = p.x - c.x, dz = p.z - c.z;
    return dx * dx + dz * dz < w.radius * w.radius;
}

}  // namespace

void WaterVolume::OnEnable() {
    LiveWater().push_back(this);
}

void WaterVolume::OnDisable() {
    std::erase(LiveWater(), this);
}

std::optional<float> WaterVolume::DepthAt(const Vector3& point) {
    for (const WaterVolume* w : LiveWater())
        if (Over(*w, point)) return w->transform().position().y - point.y;
    return std::nullopt;
}

std::optional<Vector3> WaterVolume::Crossing(const Vector3& from, const Vector3& to) {
    for (const WaterVolume* w : LiveWater()) {
        const float level = w->transform().position().y;
        if (from.y <= level || to.y > level) continue;  // the line does not go down through it
        const Vector3 at = from + (to - from) * ((from.y - level) / (from.y - to.y));
        if (Over(*w, at)) return at;
    }
    return std::nullopt;
}

}  // namespace engine
