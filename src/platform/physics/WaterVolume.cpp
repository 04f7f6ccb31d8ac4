#include "platform/physics/WaterVolume.h"

#include <algorithm>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"

namespace engine {
namespace {

// Handles, not pointers: a scene torn down without disabling its objects leaves no dangling
// entry behind, only a null one, swept on the next change. The name is the engine's key for
// it, so it must not be one another module's local state uses too.
struct LiveWaterVolumes {
    std::vector<Ref<WaterVolume>> list;
};

std::vector<Ref<WaterVolume>>& LiveWater() {
    return Engine::Current().Local<LiveWaterVolumes>().list;
}

bool Over(const WaterVolume& w, const Vector3& p) {
    const Vector3 c = w.transform().position();
    const float dx = p.x - c.x, dz = p.z - c.z;
    return dx * dx + dz * dz < w.radius * w.radius;
}

}  // namespace

void WaterVolume::OnEnable() {
    auto& live = LiveWater();
    std::erase_if(live, [](const Ref<WaterVolume>& r) { return !r; });
    live.push_back(this);
}

void WaterVolume::OnDisable() {
    std::erase_if(LiveWater(), [this](const Ref<WaterVolume>& r) { return !r || r.get() == this; });
}

std::optional<float> WaterVolume::DepthAt(const Vector3& point) {
    for (const Ref<WaterVolume>& w : LiveWater())
        if (w && Over(*w, point)) return w->transform().position().y - point.y;
    return std::nullopt;
}

std::optional<Vector3> WaterVolume::Crossing(const Vector3& from, const Vector3& to) {
    for (const Ref<WaterVolume>& w : LiveWater()) {
        if (!w) continue;
        const float level = w->transform().position().y;
        if (from.y <= level || to.y > level) continue;  // the line does not go down through it
        const Vector3 at = from + (to - from) * ((from.y - level) / (from.y - to.y));
        if (Over(*w, at)) return at;
    }
    return std::nullopt;
}

}  // namespace engine
