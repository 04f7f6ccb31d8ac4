#include "platform/physics/ViewBlockers.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"

namespace engine {
namespace {

// Handles, not pointers: a scene torn down without disabling its objects leaves no dangling
// entry behind, only a null one, swept on the next change. The name is the engine's key for
// it, so it must not be one another module's local state uses too.
struct LiveViewBlockers {
    std::vector<Ref<ViewBlockers>> list;
};

std::vector<Ref<ViewBlockers>>& LiveBlockers() {
    return Engine::Current().Local<LiveViewBlockers>().list;
}

}  // namespace

void ViewBlockers::AddWorldBall(const Vector3& centre, float radius) {
    balls.push_back({transform().InverseTransformPoint(centre), radius});
}

void ViewBlockers::OnEnable() {
    auto& live = LiveBlockers();
    std::erase_if(live, [](const Ref<ViewBlockers>& r) { return !r; });
    live.push_back(this);
}

void ViewBlockers::OnDisable() {
    std::erase_if(LiveBlockers(), [this](const Ref<ViewBlockers>& r) { return !r || r.get() == this; });
}

float ViewBlockers::ReachOwn(const Vector3& fromWorld, const Vector3& toWorld, float radius) const {
    // In the object's frame: a world root is moved, not turned or scaled.
    const Vector3 from = transform().InverseTransformPoint(fromWorld);
    const Vector3 d = transform().InverseTransformPoint(toWorld) - from;
    const float length2 = d.sqrMagnitude();
    if (length2 < 1e-8f) return 1;
    const Vector3 to = from + d;
    const Vector3 low(std::min(from.x, to.x), std::min(from.y, to.y), std::min(from.z, to.z));
    const Vector3 high(std::max(from.x, to.x), std::max(from.y, to.y), std::max(from.z, to.z));
    float reach = 1;
    for (const Ball& b : balls) {
        float r = b.radius + radius;
        // Most balls are nowhere near the line: a box test throws them out cheaply.
        if (b.centre.x + r < low.x || b.centre.x - r > high.x || b.centre.z + r < low.z ||
            b.centre.z - r > high.z || b.centre.y + r < low.y || b.centre.y - r > high.y)
            continue;
        const Vector3 m = from - b.centre;
        float c = m.sqrMagnitude() - r * r;
        if (c <= 0) {
            // Starting within the margin: it may go no nearer the ball than it starts.
            r = std::max(b.radius, m.magnitude() - 1e-3f);
            c = m.sqrMagnitude() - r * r;
            if (c <= 0) continue;  // starts inside the ball itself
        }
        const float half = Vector3::Dot(m, d);
        if (half >= 0) continue;  // moving away from it
        const float disc = half * half - length2 * c;
        if (disc < 0) continue;
        const float t = (-half - std::sqrt(disc)) / length2;
        reach = std::min(reach, std::max(t, 0.0f));
    }
    return reach;
}

float ViewBlockers::Reach(const Vector3& from, const Vector3& to, float radius) {
    float reach = 1;
    for (const Ref<ViewBlockers>& v : LiveBlockers())
        if (v) reach = std::min(reach, v->ReachOwn(from, to, radius));
    return reach;
}

bool ViewBlockers::Inside(const Vector3& point) {
    for (const Ref<ViewBlockers>& v : LiveBlockers()) {
        if (!v) continue;
        const Vector3 p = v->transform().InverseTransformPoint(point);
        for (const Ball& b : v->balls)
            if ((p - b.centre).sqrMagnitude() < b.radius * b.radius) return true;
    }
    return false;
}

}  // namespace engine
