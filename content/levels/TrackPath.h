// The centre line of a world's dirt track: a closed loop of points on the XZ plane with a
// height for each, smoothed so the grade stays drivable. Ground carving, colouring and the
// placement of trees all ask it how far a point is from the track.
#pragma once

#include <utility>
#include <vector>

#include <glm/glm.hpp>

namespace content {

class TrackPath {
public:
    struct Closest {
        float distance = 0;  // world units on the XZ plane from the centre line
        float height = 0;    // the track's height at the nearest point of its centre line
        float along = 0;     // world units from the first point along the loop
    };

    // A loop around `centre`: the mean radius `radius` bent in and out by `bends` (amplitudes
    // in world units of the 2nd, 3rd, 4th... harmonic) with random phases; about `spacing`
    // world units between points. `stretch` scales X against Z.
    static TrackPath Loop(glm::vec2 centre, float radius, const std::vector<float>& bends, float stretch,
                          float spacing);

    const std::vector<glm::vec2>& Points() const { return points; }
    const std::vector<float>& Heights() const { return heights; }
    float Length() const { return total; }

    // Heights from the ground under each point, then moving averages until no step between
    // neighbours climbs more than `maxGrade` (rise over run).
    template <class HeightFn>
    void SettleOnGround(HeightFn ground, float maxGrade);
    float MaxGrade() const;

    Closest Nearest(glm::vec2 p) const;
    // The point and its heading (unit XZ) `along` world units from the first point.
    glm::vec2 PointAt(float along) const;
    glm::vec2 DirectionAt(float along) const;
    float HeightAt(float along) const;

private:
    explicit TrackPath(std::vector<glm::vec2> loop);
    void Smooth();
    // The segment holding `along` (wrapped onto the loop) and how far into it, 0..1.
    std::pair<size_t, float> Locate(float along) const;
    void IndexSegments();

    std::vector<glm::vec2> points;  // in loop order; the last joins the first
    std::vector<float> heights;     // one per point, world units
    std::vector<float> starts;      // distance along the loop at each point
    float total = 0;                // loop length, world units

    // ---- run-time: a coarse grid of the segments crossing each cell, for fast look-ups ----
    static constexpr float kBucket = 40;  // world units a side
    glm::vec2 bucketOrigin{0};
    int bucketsX = 0, bucketsZ = 0;
    std::vector<std::vector<int>> buckets;
};

template <class HeightFn>
void TrackPath::SettleOnGround(HeightFn ground, float maxGrade) {
    heights.resize(points.size());
    for (size_t i = 0; i < points.size(); ++i)
        heights[i] = ground(points[i].x, points[i].y);
    // Two rounds take out the bumps first; the rest only run on a steep loop.
    Smooth();
    Smooth();
    for (int pass = 0; pass < 400 && MaxGrade() > maxGrade; ++pass)
        Smooth();
}

}  // namespace content
