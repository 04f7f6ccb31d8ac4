#include "content/levels/WorldScatter.h"

#include <cmath>

#include "content/levels/TrackPath.h"
#include "content/levels/WorldGround.h"
#include "platform/engine/Engine.h"

namespace content {

WorldScatter::WorldScatter(const WorldGround& g, const TrackPath& t, float m)
    : ground(g), track(t), margin(m) {}

void WorldScatter::KeepClear(glm::vec2 centre, float radius) {
    closed.push_back({centre, radius});
}

bool WorldScatter::Fits(glm::vec2 p, float radius, float trackGap, float maxSlope) const {
    float edge = WorldGround::kSize / 2 - margin;
    if (std::fabs(p.x) > edge || std::fabs(p.y) > edge) return false;
    for (const Circle& c : closed) {
        glm::vec2 d = p - c.centre;
        float r = c.radius + radius;
        if (glm::dot(d, d) < r * r) return false;
    }
    if (ground.SlopeAt(p.x, p.y) > maxSlope) return false;
    // Round the rim too: a grove or a rock spans more ground than the slope at its middle says.
    float rise = std::tan(maxSlope / 57.29578f) * radius, h = ground.Height(p.x, p.y);
    for (int i = 0; i < 8; ++i) {
        float a = float(i) * 0.7853982f;
        if (std::fabs(ground.Height(p.x + std::cos(a) * radius, p.y + std::sin(a) * radius) - h) > rise)
            return false;
    }
    return track.Nearest(p).distance >= trackGap + radius;
}

std::optional<glm::vec2> WorldScatter::Find(float radius, float trackGap, float maxSlope,
                                            const std::function<float(glm::vec2)>& density, int tries) {
    float edge = WorldGround::kSize / 2 - margin;
    for (int i = 0; i < tries; ++i) {
        // One draw after the other: arguments of one call may be drawn in any order, and the
        // same seed must make the same world whichever compiler built the game.
        const float z = engine::Random::Range(-edge, edge);
        const float x = engine::Random::Range(-edge, edge);
        glm::vec2 p(x, z);
        // The chance is drawn every time, so the sequence of draws does not hang on the ground.
        float chance = engine::Random::value();
        if (chance > density(p) || !Fits(p, radius, trackGap, maxSlope)) continue;
        KeepClear(p, radius);
        return p;
    }
    return std::nullopt;
}

std::optional<glm::vec2> WorldScatter::FindNear(glm::vec2 around, float spread, float radius, float trackGap,
                                                float maxSlope, int tries) {
    for (int i = 0; i < tries; ++i) {
        float a = engine::Random::Range(0.0f, 6.2831853f);
        float r = spread * std::sqrt(engine::Random::value());
        glm::vec2 p = around + r * glm::vec2(std::cos(a), std::sin(a));
        if (!Fits(p, radius, trackGap, maxSlope)) continue;
        KeepClear(p, radius);
        return p;
    }
    return std::nullopt;
}

}  // namespace content
