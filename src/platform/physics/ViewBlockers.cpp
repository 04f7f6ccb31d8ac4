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

const ViewBlockers::Grid& ViewBlockers::Indexed() const {
    if (grid.version == balls.Version()) return grid;
    Grid g;
    g.version = balls.Version();
    if (!balls.empty()) {
        float x1 = balls[0].centre.x, z1 = balls[0].centre.z;
        g.x0 = x1;
        g.z0 = z1;
        for (const Ball& b : balls) {
            g.x0 = std::min(g.x0, b.centre.x - b.radius);
            g.z0 = std::min(g.z0, b.centre.z - b.radius);
            x1 = std::max(x1, b.centre.x + b.radius);
            z1 = std::max(z1, b.centre.z + b.radius);
        }
        // At most 256 cells a side, however far the balls are spread.
        g.cell = std::max(g.cell, std::max(x1 - g.x0, z1 - g.z0) / 256.f);
        g.columns = int((x1 - g.x0) / g.cell) + 1;
        g.rows = int((z1 - g.z0) / g.cell) + 1;
    }
    const auto cellsOf = [&](const Ball& b, auto&& visit) {
        const int c0 = std::clamp(int((b.centre.x - b.radius - g.x0) / g.cell), 0, g.columns - 1);
        const int c1 = std::clamp(int((b.centre.x + b.radius - g.x0) / g.cell), 0, g.columns - 1);
        const int r0 = std::clamp(int((b.centre.z - b.radius - g.z0) / g.cell), 0, g.rows - 1);
        const int r1 = std::clamp(int((b.centre.z + b.radius - g.z0) / g.cell), 0, g.rows - 1);
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c)
                visit(std::size_t(r) * std::size_t(g.columns) + std::size_t(c));
    };
    g.start.assign(std::size_t(g.columns) * std::size_t(g.rows) + 1, 0);
    for (const Ball& b : balls)
        cellsOf(b, [&](std::size_t cell) { ++g.start[cell + 1]; });
    for (std::size_t i = 1; i < g.start.size(); ++i)
        g.start[i] += g.start[i - 1];
    g.members.resize(g.start.back());
    std::vector<uint32_t> fill(g.start.begin(), g.start.end() - 1);
    for (std::size_t i = 0; i < balls.size(); ++i)
        cellsOf(balls[i], [&](std::size_t cell) { g.members[fill[cell]++] = uint32_t(i); });
    grid = std::move(g);
    return grid;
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
    const Grid& g = Indexed();
    if (g.columns == 0) return reach;
    // A ball in several of the cells is met more than once; the nearest touch stays the same.
    // The cells searched reach a little past the line's box, so rounding loses no ball.
    const float pad = radius + 0.01f;
    const int c0 = std::clamp(int(std::floor((low.x - pad - g.x0) / g.cell)), 0, g.columns - 1);
    const int c1 = std::clamp(int(std::floor((high.x + pad - g.x0) / g.cell)), 0, g.columns - 1);
    const int r0 = std::clamp(int(std::floor((low.z - pad - g.z0) / g.cell)), 0, g.rows - 1);
    const int r1 = std::clamp(int(std::floor((high.z + pad - g.z0) / g.cell)), 0, g.rows - 1);
    for (int row = r0; row <= r1; ++row)
        for (int column = c0; column <= c1; ++column) {
            const std::size_t cell = std::size_t(row) * std::size_t(g.columns) + std::size_t(column);
            for (uint32_t k = g.start[cell]; k < g.start[cell + 1]; ++k)
                reach = std::min(reach, Touch(balls[g.members[k]], from, d, length2, low, high, radius));
        }
    return reach;
}

float ViewBlockers::Touch(const Ball& b, const Vector3& from, const Vector3& d, float length2,
                          const Vector3& low, const Vector3& high, float radius) {
    float r = b.radius + radius;
    // Most balls are nowhere near the line: a box test throws them out cheaply.
    if (b.centre.x + r < low.x || b.centre.x - r > high.x || b.centre.z + r < low.z ||
        b.centre.z - r > high.z || b.centre.y + r < low.y || b.centre.y - r > high.y)
        return 1;
    const Vector3 m = from - b.centre;
    float c = m.sqrMagnitude() - r * r;
    if (c <= 0) {
        // Starting within the margin: it may go no nearer the ball than it starts.
        r = std::max(b.radius, m.magnitude() - 1e-3f);
        c = m.sqrMagnitude() - r * r;
        if (c <= 0) return 1;  // starts inside the ball itself
    }
    const float half = Vector3::Dot(m, d);
    if (half >= 0) return 1;  // moving away from it
    const float disc = half * half - length2 * c;
    if (disc < 0) return 1;
    const float t = (-half - std::sqrt(disc)) / length2;
    return std::min(1.0f, std::max(t, 0.0f));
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
