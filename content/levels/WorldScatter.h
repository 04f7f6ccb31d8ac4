// Where things may stand: inside the world's margin, off the track, out of the water and the
// places kept open (the car's start, the herds), on ground that is not too steep, and not on
// top of each other. Spots are drawn from the engine's seeded random.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

namespace content {

class TrackPath;
class WorldGround;

class WorldScatter {
public:
    WorldScatter(const WorldGround& ground, const TrackPath& track, float margin);

    // Nothing more is put within `radius` of `centre`: a place kept open, or a thing placed.
    void KeepClear(glm::vec2 centre, float radius);

    // Whether a thing of `radius` fits at p, keeping `trackGap` from the track's centre line,
    // on ground no steeper than `maxSlope` degrees under it and out to its rim.
    bool Fits(glm::vec2 p, float radius, float trackGap, float maxSlope) const;
    // Up to `tries` random spots, each also kept with the chance `density(p)` (0..1); the
    // first that fits is kept clear for the thing and returned.
    std::optional<glm::vec2> Find(float radius, float trackGap, float maxSlope,
                                  const std::function<float(glm::vec2)>& density, int tries = 40);
    // The same, within `spread` of `around`.
    std::optional<glm::vec2> FindNear(glm::vec2 around, float spread, float radius, float trackGap,
                                      float maxSlope, int tries = 40);

private:
    struct Circle {
        glm::vec2 centre;
        float radius;
    };

    const WorldGround& ground;
    const TrackPath& track;
    float margin;                // world units kept from the world's edge
    std::vector<Circle> closed;  // kept open or taken
};

}  // namespace content
