// The old reserve: a long valley of heath and meadow between two pine ridges, a pale gravel
// loop down its floor, a tarn at one end, scattered oaks and acacias where the woodland meets
// the grass, boulders, and a clear late-afternoon sky.
#include <algorithm>
#include <cmath>
#include <string>

#include "content/common/Parts.h"
#include "content/levels/TrackPath.h"
#include "content/levels/ValueNoise.h"
#include "content/levels/World.h"
#include "content/levels/WorldGround.h"
#include "content/levels/WorldKit.h"
#include "content/levels/WorldScatter.h"
#include "platform/engine/Engine.h"

namespace content {

namespace {

constexpr float kHalfWidth = 4.5f;  // world units of flat gravel either side of the centre line
constexpr float kShoulder = 10;     // world units over which the bank meets the valley
constexpr float kMaxGrade = 0.12f;  // rise over run along the track
// Trunks and boulders keep 8.5 world units from the centre line, 4 beyond the gravel's edge.
constexpr float kTreeGap = kHalfWidth + 4;
// These are numbers of tries, not of objects: a try that finds no spot is skipped, so fewer may
// stand.
constexpr int kPines = 170, kBroadleaf = 60, kAcacias = 45, kBushes = 110, kRocks = 40, kGrass = 90;

const glm::vec4 kMeadow{0.47f, 0.56f, 0.30f, 1}, kHeath{0.55f, 0.45f, 0.36f, 1};
const glm::vec4 kDryGrass{0.70f, 0.64f, 0.42f, 1}, kNeedles{0.30f, 0.33f, 0.22f, 1};
const glm::vec4 kGravel{0.66f, 0.62f, 0.55f, 1}, kStone{0.52f, 0.52f, 0.50f, 1};
const glm::vec4 kMud{0.36f, 0.31f, 0.24f, 1};

// The bounds may be given in falling order to get a falling ramp: SmoothStep(6, 0, v) is 0 at v =
// 6, 0.5 at 3 and 1 at 0. They must differ, since their difference is the divisor.
float SmoothStep(float from, float to, float v) {
    float t = std::clamp((v - from) / (to - from), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

}  // namespace

WorldLayout BuildClassicWorld(engine::Scene& scene) {
    engine::RandomSource& random = engine::Engine::Current().random();
    ValueNoise hills(random), patches(random);
    // A long loop down the valley floor: stretched along X, where the valley runs.
    TrackPath track = TrackPath::Loop({0, 0}, 230, {30, 22, 10}, 1.55f, 8);

    // Two ridges either side of the valley, highest towards the world's north and south.
    auto ridge = [&](float x, float z) {
        // Only the distance across the valley counts: nothing rises within 230 units of the
        // middle, and at 330 the ridge has half its height, 17 plus 7 times the noise.
        float across = std::fabs(z);
        return SmoothStep(230, 430, across) * (34 + 14 * hills.Fractal(x, z, 120, 3));
    };
    auto relief = [&](float x, float z) {
        float rolls = 6 * hills.Fractal(x, z, 260, 3);
        // The larger of the two coordinates makes a square rim, so the open ends of the valley
        // rise as well. At 460 the rim adds 9 of its 18 units.
        float edge = std::max(std::fabs(x), std::fabs(z));
        return rolls + ridge(x, z) + SmoothStep(420, 500, edge) * 18;
    };
    WorldGround ground(relief);
    // The track takes its heights before the ground is carved to it. The carving reaches one cell
    // past the gravel, so that no sloping cell rises through the strip.
    track.SettleOnGround(relief, kMaxGrade);
    ground.CarveTrack(track, kHalfWidth + WorldGround::kCellSize, kShoulder);
    const float length = track.Length();
    // The loop is centred on the origin, so multiplying a point of it by 0.7 moves the tarn
    // inside: a point 230 units out becomes one at 161.
    Pond tarn = DigPond(ground, track, track.PointAt(length * 0.55f) * 0.7f, 30, 34, 24);

    // Woodland on the slopes, grass on the floor; the edge between them is where game feeds.
    auto woods = [&](glm::vec2 p) {
        // The sum can reach 1.3, 1 from the slope and 0.3 from the patches, so whoever uses it as
        // a share clamps it to 1 first.
        return SmoothStep(4, 20, ridge(p.x, p.y)) +
               0.3f * SmoothStep(0.2f, 0.6f, patches.Fractal(p.x, p.y, 150, 2));
    };
    // Each mix covers the ones before it, so the order decides what shows: stone over needles, mud
    // over stone, and gravel over everything.
    auto paint = [&](const GroundPoint& g) {
        glm::vec2 p(g.position.x, g.position.z);
        float patch = patches.Fractal(p.x, p.y, 60, 3);
        glm::vec4 c = glm::mix(kMeadow, kDryGrass, SmoothStep(-0.1f, 0.6f, patch));
        // Swapping the coordinates reads the same noise elsewhere, so the heath doesn't simply
        // follow the dry grass.
        c = glm::mix(c, kHeath, 0.6f * SmoothStep(0.2f, 0.6f, patches.Fractal(p.y, p.x, 90, 2)));
        c *= 0.94f + 0.12f * SmoothStep(-0.3f, 0.3f, patches.Fractal(p.x, p.y, 9, 2));
        c = glm::mix(c, kNeedles, std::min(1.0f, woods(p)) * 0.8f);
        c = glm::mix(c, kStone, SmoothStep(0.88f, 0.7f, g.normal.y));
        // Full mud up to the tarn's edge, half at 3 units from it and none from 6 on.
        c = glm::mix(c, kMud, SmoothStep(6, 0, glm::distance(p, tarn.centre) - tarn.radius));
        c = glm::mix(c, kNeedles, 0.4f * g.canopy);
        // The mottling above scaled alpha along with the colour, so it is set back to opaque.
        c.a = 1;
        return glm::mix(c, kGravel, SmoothStep(kHalfWidth, kHalfWidth - 1.5f, g.trackDistance));
    };

    WorldLayout layout;
    LayTrack(layout, track, ground);
    WorldScatter scatter(ground, track, 20);
    // The tarn's surroundings are closed before the herds or the scenery ask for a place.
    scatter.KeepClear(tarn.centre, tarn.radius + 14);
    PlaceHerds(layout, track, ground, scatter, {140, length * 0.4f, length * 0.72f}, 30, 7, 10);

    engine::GameObject& world = scene.CreateObject("World");
    const engine::Color tints[] = {{1, 1, 1, 1}, {1.06f, 1.02f, 0.92f, 1}, {0.92f, 1.0f, 0.94f, 1}};
    // Relies on the integer Range leaving out its upper bound: the indices are 0 to 2.
    auto tintOf = [&] { return tints[engine::Random::Range(0, 3)]; };
    auto onSlopes = [&](glm::vec2 p) { return std::min(1.0f, woods(p)); };
    // No density where the woods are full. On open floor it falls from 1 within 40 units of the
    // track to 0.3 beyond 150, with 0.65 at 95.
    auto onFloor = [&](glm::vec2 p) {
        return (1 - std::min(1.0f, woods(p))) *
               (0.3f + 0.7f * SmoothStep(150, 40, ground.TrackDistance(p.x, p.y)));
    };
    auto anywhere = [](glm::vec2) { return 1.0f; };

    struct Stand {
        const char* name;
        WorldModel models[2];
        int count;
        float minScale, maxScale;
        std::function<float(glm::vec2)> where;
    };
    Stand stands[] = {
        {"Pine", {PineTree(0), PineTree(1)}, kPines, 0.8f, 1.35f, onSlopes},
        {"Oak", {BroadleafTree(0), BroadleafTree(1)}, kBroadleaf, 0.8f, 1.2f, onFloor},
        {"Acacia", {AcaciaTree(0), AcaciaTree(1)}, kAcacias, 0.7f, 1.1f, onFloor},
        {"Rock", {Boulder(0, kStone, true), Boulder(1, kStone, false)}, kRocks, 0.6f, 2.2f, anywhere},
    };
    for (const Stand& s : stands) {
        engine::GameObject& group = AddAnchor(world, std::string(s.name) + "s", {});
        // Counts only what was placed, so the names run on without gaps.
        int placed = 0;
        for (int i = 0; i < s.count; ++i) {
            const WorldModel& m = s.models[i % 2];
            // The scale is drawn before the search because the room needed grows with it.
            float scale = engine::Random::Range(s.minScale, s.maxScale);
            auto at = scatter.Find(m.footprint * scale, kTreeGap, 22, s.where);
            if (!at) continue;
            // Yaw and tint are drawn in separate statements: C++ leaves the order of evaluating
            // arguments open, and another order would give another world from the same random
            // numbers.
            const float yaw = engine::Random::Range(0.0f, 360.0f);
            const engine::Color tint = tintOf();
            PlaceModel(group, std::string(s.name) + " " + std::to_string(placed++), m, ground, *at, scale,
                       yaw, tint);
        }
    }
    WorldModel bush = Bush({0.36f, 0.44f, 0.24f, 1});
    WorldModel grass = GrassPatch({0.80f, 0.74f, 0.52f, 1});
    engine::GameObject& low = AddAnchor(world, "Undergrowth", {});
    // The first 110 turns are bushes and the other 90 grass, so grass names start at 110, and a
    // failed try leaves a gap in the numbers.
    for (int i = 0; i < kBushes + kGrass; ++i) {
        const WorldModel& m = i < kBushes ? bush : grass;
        float scale = engine::Random::Range(0.6f, 1.25f);
        auto at = scatter.Find(m.footprint * scale, kHalfWidth + 1, 20, onFloor);
        if (!at) continue;
        const float yaw = engine::Random::Range(0.0f, 360.0f);
        const engine::Color tint = tintOf();
        PlaceModel(low, (i < kBushes ? "Bush " : "Grass ") + std::to_string(i), m, ground, *at, scale, yaw,
                   tint);
    }

    // Built after the planting, because the paint reads the canopy over each point.
    ground.Build(world, paint);
    AddTrackStrip(world, track, kHalfWidth, kGravel);
    AddWater(world, tarn, {0.24f, 0.34f, 0.40f, 0.85f});
    AddSkyAndSun(world, {.sky = {0.62f, 0.74f, 0.88f, 1},
                         .haze = {0.80f, 0.80f, 0.76f, 1},
                         .ambient = {0.42f, 0.42f, 0.40f, 1},
                         .sun = {1, 0.88f, 0.70f, 1},
                         .sunIntensity = 1.0f,
                         .sunEuler = {28, 120, 0},
                         .fogStart = 80,
                         .fogEnd = 460});
    return PlaceOnSquare(world, std::move(layout));
}

}  // namespace content
