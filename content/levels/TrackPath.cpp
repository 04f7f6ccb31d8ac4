/*
 * Turns a wavy circle into a closed chain of segments and answers two kinds of question about it:
 * what lies nearest a point, and what lies a given distance along. Construction fixes the points,
 * the running distances and a grid of segments; the grid serves the nearest search, the distances
 * serve both. Heights start at zero and mean something only after SettleOnGround, which alternates
 * Smooth and MaxGrade. The points must not change afterwards, or the distances and grid go stale.
 */
#include "content/levels/TrackPath.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/Engine.h"

namespace content {

TrackPath TrackPath::Loop(glm::vec2 centre, float radius, const std::vector<float>& bends, float stretch,
                          float spacing) {
    std::vector<float> phases;
    for (size_t i = 0; i < bends.size(); ++i)
        phases.push_back(engine::Random::Range(0.0f, 6.2831853f));
    auto at = [&](float a) {
        float r = radius;
        // Whole-number harmonics give the same radius at angle 0 and at a full turn, so the curve
        // closes without a step.
        for (size_t i = 0; i < bends.size(); ++i)
            r += bends[i] * std::sin(float(i + 2) * a + phases[i]);
        return centre + glm::vec2(std::cos(a) * r * stretch, std::sin(a) * r);
    };
    // Sample finely, then keep a point every `spacing` of arc length.
    constexpr int kFine = 4096;
    std::vector<glm::vec2> fine;
    for (int i = 0; i < kFine; ++i)
        fine.push_back(at(6.2831853f * float(i) / kFine));
    std::vector<glm::vec2> loop{fine[0]};
    float run = 0;
    for (int i = 1; i < kFine; ++i) {
        run += glm::distance(fine[i], fine[i - 1]);
        // The overshoot is dropped, not carried over: with fine steps of 0.46 and a spacing of 10,
        // points fall every 22 steps, 10.12 apart. The closing segment takes whatever is left and
        // may be short.
        if (run >= spacing) {
            loop.push_back(fine[i]);
            run = 0;
        }
    }
    return TrackPath(std::move(loop));
}

TrackPath::TrackPath(std::vector<glm::vec2> loop) : points(std::move(loop)) {
    heights.assign(points.size(), 0);
    starts.resize(points.size());
    // The last segment runs back to point 0. Segments of 10, 10 and 8 give starts 0, 10, 20 and a
    // total of 28.
    for (size_t i = 0; i < points.size(); ++i) {
        starts[i] = total;
        total += glm::distance(points[i], points[(i + 1) % points.size()]);
    }
    IndexSegments();
}

void TrackPath::Smooth() {
    // A five-point average around the loop.
    size_t n = heights.size();
    // Averaging from a copy keeps already smoothed neighbours out of the sum. The weights add up
    // to 9, so a lone bump of 9 spreads to 1, 2, 3, 2, 1 and the mean height stays put.
    std::vector<float> old = heights;
    for (size_t i = 0; i < n; ++i)
        heights[i] = (old[(i + n - 2) % n] + 2 * old[(i + n - 1) % n] + 3 * old[i] + 2 * old[(i + 1) % n] +
                      old[(i + 2) % n]) /
                     9;
}

float TrackPath::MaxGrade() const {
    float worst = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        size_t j = (i + 1) % points.size();
        // The floor keeps coinciding points from dividing by zero.
        float run = std::max(glm::distance(points[i], points[j]), 0.01f);
        worst = std::max(worst, std::fabs(heights[j] - heights[i]) / run);
    }
    return worst;
}

void TrackPath::IndexSegments() {
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (glm::vec2 p : points) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    bucketOrigin = lo;
    // The extra cell holds points on the far edge: an extent of 80 needs cells 0 to 2.
    bucketsX = int((hi.x - lo.x) / kBucket) + 1;
    bucketsZ = int((hi.y - lo.y) / kBucket) + 1;
    buckets.assign(size_t(bucketsX) * size_t(bucketsZ), {});
    for (size_t i = 0; i < points.size(); ++i) {
        glm::vec2 a = points[i], b = points[(i + 1) % points.size()];
        // A segment is listed in every cell its bounding box touches, so a diagonal one also
        // appears in cells it never crosses.
        glm::vec2 from = (glm::min(a, b) - bucketOrigin) / kBucket,
                  to = (glm::max(a, b) - bucketOrigin) / kBucket;
        for (int z = std::max(int(from.y), 0); z <= std::min(int(to.y), bucketsZ - 1); ++z)
            for (int x = std::max(int(from.x), 0); x <= std::min(int(to.x), bucketsX - 1); ++x)
                buckets[size_t(z) * size_t(bucketsX) + size_t(x)].push_back(int(i));
    }
}

TrackPath::Closest TrackPath::Nearest(glm::vec2 p) const {
    Closest best;
    best.distance = std::numeric_limits<float>::max();
    auto test = [&](int i) {
        size_t j = (size_t(i) + 1) % points.size();
        glm::vec2 a = points[size_t(i)], ab = points[j] - a;
        float len2 = std::max(glm::dot(ab, ab), 1e-6f);
        float t = std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
        float d = glm::distance(p, a + ab * t);
        if (d < best.distance) {
            best.distance = d;
            best.height = heights[size_t(i)] + (heights[j] - heights[size_t(i)]) * t;
            best.along = starts[size_t(i)] + t * std::sqrt(len2);
        }
    };
    // Rings of buckets outwards from the point's own: once the best found is nearer than the
    // next ring can be, it is the nearest.
    glm::vec2 cell = (p - bucketOrigin) / kBucket;
    // A plain cast would round -0.5 to cell 0; floor keeps points outside the grid in negative
    // cells, so ring distances stay right.
    int bx = int(std::floor(cell.x)), bz = int(std::floor(cell.y));
    int farthest =
        std::max({std::abs(bx), std::abs(bz), std::abs(bx - bucketsX), std::abs(bz - bucketsZ)}) + 1;
    for (int r = 0; r <= farthest; ++r) {
        for (int z = bz - r; z <= bz + r; ++z) {
            if (z < 0 || z >= bucketsZ) continue;
            bool edgeRow = z == bz - r || z == bz + r;
            // Inner rows visit only their two end cells, since earlier rings covered those
            // between.
            for (int x = bx - r; x <= bx + r; x += edgeRow ? 1 : 2 * std::max(r, 1)) {
                if (x >= 0 && x < bucketsX)
                    for (int i : buckets[size_t(z) * size_t(bucketsX) + size_t(x)])
                        test(i);
            }
        }
        // Unvisited cells are at least r cells away. A best of 35 cannot stop ring 0, but stops
        // ring 1, as 35 <= 40.
        if (best.distance <= float(r) * kBucket) break;
    }
    return best;
}

std::pair<size_t, float> TrackPath::Locate(float along) const {
    // fmod keeps the sign, hence the second pass: -5 on a loop of 28 becomes 23.
    along = std::fmod(std::fmod(along, total) + total, total);
    // Steps back from the first start beyond `along`: with starts 0, 10, 20, a distance of 23
    // lands in segment 2.
    size_t i = size_t(std::upper_bound(starts.begin(), starts.end(), along) - starts.begin()) - 1;
    float len = glm::distance(points[i], points[(i + 1) % points.size()]);
    return {i, len > 0 ? std::clamp((along - starts[i]) / len, 0.0f, 1.0f) : 0.0f};
}

glm::vec2 TrackPath::PointAt(float along) const {
    auto [i, t] = Locate(along);
    return glm::mix(points[i], points[(i + 1) % points.size()], t);
}

float TrackPath::HeightAt(float along) const {
    auto [i, t] = Locate(along);
    return heights[i] + (heights[(i + 1) % points.size()] - heights[i]) * t;
}

glm::vec2 TrackPath::DirectionAt(float along) const {
    // Measuring across four units turns the heading gradually at corners; Locate wraps distances
    // that pass either end.
    glm::vec2 d = PointAt(along + 2) - PointAt(along - 2);
    return glm::length(d) > 0 ? glm::normalize(d) : glm::vec2(0, 1);
}

}  // namespace content
