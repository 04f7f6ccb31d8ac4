// The steps both worlds share: putting a model on the ground, a pond with its water, the sun
// and the air, and the layout's track, car start, herds and animal spawns.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "content/levels/World.h"
#include "content/levels/WorldModels.h"
#include "platform/engine/GameObject.h"
#include "platform/math/Color.h"

namespace content {

class TrackPath;
class WorldGround;
class WorldScatter;

struct Pond {
    glm::vec2 centre{0};
    float radius = 0;  // world units out to the shore
    float level = 0;   // height of the water's surface
};

struct Air {
    engine::Color sky;         // the sky overhead; it pales to the haze at the horizon
    engine::Color haze;        // the fog's colour: the sky's to melt the land into it, warmer for dust
    engine::Color ambient;     // light in the shade
    engine::Color sun;         // the sun's colour
    float sunIntensity = 1;    // multiplies the sun's colour
    engine::Vector3 sunEuler;  // degrees: pitch below the horizon, heading
    float fogStart = 50;       // world units from the camera where the haze begins
    float fogEnd = 400;        // world units where it hides everything
    float cloudCover = 0.35f;  // 0 clear .. 1 overcast
};

// Stands `model` on the ground at `at` (its base a little into the ground on the low side, so
// nothing floats on a slope), turned by `yaw` degrees, scaled, tinted; with its solid boxes
// and the shadow of its crown on the ground.
engine::GameObject& PlaceModel(engine::GameObject& parent, const std::string& name, const WorldModel& model,
                               WorldGround& ground, glm::vec2 at, float scale, float yaw,
                               const engine::Color& tint);

// Picks, from a few random spots within `spread` of `around`, the one whose brim is most
// level and `clearance` clear of the track; digs the bowl there and returns the pond.
Pond DigPond(WorldGround& ground, const TrackPath& track, glm::vec2 around, float spread, float radius,
             float clearance);
// The water of the pond as a flat translucent disc reaching just under the banks.
void AddWater(engine::GameObject& world, const Pond& pond, const engine::Color& color);

void AddSkyAndSun(engine::GameObject& world, const Air& air);

// The track's surface as a strip laid just over the carved ground, `halfWidth` either side
// of the centre line, in `dirt` with two darker wheel ruts; it gives the track a clean edge
// that the ground's own colours, one per grid vertex, cannot.
void AddTrackStrip(engine::GameObject& world, const TrackPath& track, float halfWidth, const glm::vec4& dirt);

// The track's points on the ground, the car's start at its first point facing along it,
// and the height function.
void LayTrack(WorldLayout& layout, const TrackPath& track, const WorldGround& ground);
// Spots `offset` to one side of the track at each distance along it, on open level ground,
// kept clear of trees; then `perHerd` spawns around each and `loose` more anywhere open.
void PlaceHerds(WorldLayout& layout, const TrackPath& track, const WorldGround& ground, WorldScatter& scatter,
                const std::vector<float>& alongs, float offset, int perHerd, int loose);

// A world is built around the origin; this moves its root, and the layout with it, so that
// the world fills the square [0, size] the animals choose their targets from.
WorldLayout PlaceOnSquare(engine::GameObject& world, WorldLayout layout);

}  // namespace content
