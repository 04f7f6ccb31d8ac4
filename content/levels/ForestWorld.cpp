// The forest: wooded rolling hills in a ring of higher ridges, a dirt loop, a lake in the
// middle, grey-blue sky and light fog.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "content/common/Parts.h"
#include "content/levels/Grass.h"
#include "content/levels/TrackPath.h"
#include "content/levels/ValueNoise.h"
#include "content/levels/World.h"
#include "content/levels/WorldGround.h"
#include "content/levels/WorldKit.h"
#include "content/levels/WorldScatter.h"
#include "platform/engine/Engine.h"

namespace content {

namespace {

constexpr float kHalfWidth = 4.5f;          // world units of flat dirt either side of the centre line
constexpr float kShoulder = 12;             // world units over which the cut or bank meets the land
constexpr float kMaxGrade = 0.14f;          // rise over run along the track (8 degrees)
constexpr float kTreeGap = kHalfWidth + 4;  // trunks stand off the track's centre line by this
constexpr int kGroves = 150, kPines = 80, kBroadleaves = 60, kRocks = 40, kBushes = 70;

const glm::vec4 kGrass{0.27f, 0.42f, 0.17f, 1}, kMeadow{0.40f, 0.50f, 0.22f, 1};
const glm::vec4 kMoss{0.20f, 0.33f, 0.14f, 1}, kDryTop{0.50f, 0.52f, 0.28f, 1};
const glm::vec4 kLeafLitter{0.25f, 0.30f, 0.15f, 1}, kDirt{0.44f, 0.34f, 0.22f, 1};
const glm::vec4 kCanopyShade{0.13f, 0.22f, 0.11f, 1};  // needles and shadow under the woods
const glm::vec4 kRock{0.46f, 0.44f, 0.40f, 1}, kMud{0.36f, 0.32f, 0.22f, 1};

float SmoothStep(float from, float to, float v) {
    float t = std::clamp((v - from) / (to - from), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

}  // namespace

WorldLayout BuildForestWorld(engine::Scene& scene) {
    engine::RandomSource& random = engine::Engine::Current().random();
    ValueNoise hills(random), woods(random), tint(random);
    TrackPath track = TrackPath::Loop({0, 0}, 265, {42, 24, 12}, 1.0f, 8);

    // Rolling hills, and ridges rising towards the rim so the world ends in high ground.
    auto relief = [&](float x, float z) {
        float rolling = 42 * hills.Fractal(x, z, 320, 5, 0.42f);
        float edge = std::max(std::fabs(x), std::fabs(z));
        float ridge = SmoothStep(370, 500, edge);
        return rolling + ridge * (30 + 22 * hills.Fractal(z, x, 90, 3));
    };
    WorldGround ground(relief);
    track.SettleOnGround(relief, kMaxGrade);
    // Flat a cell beyond the strip's edge, so no slope of the ground rises through it.
    ground.CarveTrack(track, kHalfWidth + WorldGround::kCellSize, kShoulder);
    Pond lake = DigPond(ground, track, {0, 0}, 90, 55, 25);

    // Woods with glades between them. The trees stand thick along the track, where the hunt
    // goes on; further off, the woods are mostly painted on the hills.
    auto woodland = [&](glm::vec2 p) { return SmoothStep(-0.2f, 0.12f, woods.Fractal(p.x, p.y, 220, 3)); };
    auto forest = [&](glm::vec2 p) {
        float near = 0.12f + 0.88f * SmoothStep(120, 70, ground.TrackDistance(p.x, p.y));
        return near * woodland(p);
    };
    auto paint = [&](const GroundPoint& g) {
        glm::vec2 p(g.position.x, g.position.z);
        glm::vec4 c = glm::mix(kGrass, kMeadow, SmoothStep(-0.3f, 0.35f, tint.Fractal(p.x, p.y, 90, 4)));
        c = glm::mix(c, kMoss, 0.8f * SmoothStep(0.05f, 0.4f, tint.Fractal(p.y, p.x, 35, 2)));
        c = glm::mix(c, kDryTop, 0.6f * SmoothStep(12, 28, g.position.y));
        c = glm::mix(c, kLeafLitter, 0.3f * forest(p));
        float far = SmoothStep(90, 160, g.trackDistance) * woodland(p);
        c = glm::mix(c, kCanopyShade, 0.85f * std::max(g.canopy, far));
        c = glm::mix(c, kRock,
                     SmoothStep(0.86f, 0.72f, g.normal.y) + SmoothStep(30, 50, g.position.y) * 0.5f);
        float shore = g.position.y - lake.level;
        if (glm::distance(p, lake.centre) < lake.radius + 20)
            c = glm::mix(c, kMud, SmoothStep(2.0f, 0.3f, shore));
        c *= 0.94f + 0.12f * SmoothStep(-0.3f, 0.3f, tint.Fractal(p.x, p.y, 11, 2));  // mottled up close
        c.a = 1;
        return glm::mix(c, kDirt,
                        SmoothStep(kHalfWidth, kHalfWidth - 1.5f, g.trackDistance));  // under the strip
    };

    WorldLayout layout;
    LayTrack(layout, track, ground);
    WorldScatter scatter(ground, track, 20);
    scatter.KeepClear(lake.centre, lake.radius + 14);
    float length = track.Length();
    // Room for the level's 15 animals even when a herd finds no clearing.
    PlaceHerds(layout, track, ground, scatter, {150, length * 0.45f, length * 0.72f}, 30, 4, 8);

    engine::GameObject& world = scene.CreateObject("World");

    // Trees gather into woods with glades between them; their tints vary a little.
    const engine::Color tints[] = {{1, 1, 1, 1}, {0.9f, 0.95f, 0.85f, 1}, {1.08f, 1.05f, 0.95f, 1}};
    auto tintOf = [&] { return tints[engine::Random::Range(0, 3)]; };
    engine::GameObject& trees = AddAnchor(world, "Trees", {});
    int placed = 0;
    auto plant = [&](const WorldModel& model, const char* kind, float smallest, float largest, float maxSlope,
                     const std::function<float(glm::vec2)>& density) {
        float scale = engine::Random::Range(smallest, largest);
        auto at = scatter.Find(model.footprint * scale, kTreeGap, maxSlope, density);
        if (!at) return;
        PlaceModel(trees, kind + std::to_string(placed++), model, ground, *at, scale,
                   engine::Random::Range(0.0f, 360.0f), tintOf());
    };
    // The thick of the woods first, then lone trees along their edges and in the glades.
    WorldModel groves[] = {Grove(0), Grove(1)};
    WorldModel pines[] = {PineTree(0), PineTree(1)};
    WorldModel broadleaves[] = {BroadleafTree(0), BroadleafTree(1)};
    auto edge = [&](glm::vec2 p) { return 0.25f + 0.75f * forest(p); };
    auto glade = [&](glm::vec2 p) { return 0.5f + 0.3f * forest(p); };
    for (int i = 0; i < kGroves; ++i)
        plant(groves[i % 2], "Grove ", 0.9f, 1.15f, 14, forest);
    for (int i = 0; i < kPines; ++i)
        plant(pines[i % 2], "Pine ", 0.8f, 1.25f, 32, edge);
    for (int i = 0; i < kBroadleaves; ++i)
        plant(broadleaves[i % 2], "Broadleaf ", 0.8f, 1.3f, 26, glade);

    WorldModel boulders[] = {Boulder(0, kRock, true), Boulder(1, kRock, true)};
    engine::GameObject& rocks = AddAnchor(world, "Rocks", {});
    auto anywhere = [](glm::vec2) { return 1.0f; };
    for (int i = 0; i < kRocks; ++i) {
        float scale = engine::Random::Range(0.6f, 2.2f);
        auto at = scatter.Find(boulders[0].footprint * scale, kTreeGap, 40, anywhere);
        if (!at) continue;
        PlaceModel(rocks, "Rock " + std::to_string(i), boulders[i % 2], ground, *at, scale,
                   engine::Random::Range(0.0f, 360.0f), engine::Color::white());
    }

    WorldModel bush = Bush({0.20f, 0.36f, 0.14f, 1});
    engine::GameObject& bushes = AddAnchor(world, "Bushes", {});
    auto woodEdge = [&](glm::vec2 p) { return 0.3f + 0.7f * forest(p); };
    for (int i = 0; i < kBushes; ++i) {
        float scale = engine::Random::Range(0.7f, 1.4f);
        auto at = scatter.Find(bush.footprint * scale, kHalfWidth + 1, 35, woodEdge);
        if (!at) continue;
        PlaceModel(bushes, "Bush " + std::to_string(i), bush, ground, *at, scale,
                   engine::Random::Range(0.0f, 360.0f), tintOf());
    }

    // The ground last: it is painted with the shade of what stands on it.
    ground.Build(world, paint);
    AddTrackStrip(world, track, kHalfWidth, kDirt);
    AddWater(world, lake, {0.20f, 0.34f, 0.42f, 0.82f});
    AddGrass(world, ground, lake,
             {.base = {0.16f, 0.27f, 0.10f, 1},
              .tip = {0.42f, 0.56f, 0.24f, 1},
              .size = 1,
              .trackClear = kHalfWidth + 1});
    AddSkyAndSun(world, {.sky = {0.36f, 0.54f, 0.80f, 1},
                         .haze = {0.63f, 0.71f, 0.79f, 1},
                         .ambient = {0.40f, 0.43f, 0.48f, 1},
                         .sun = {1, 0.96f, 0.88f, 1},
                         .sunIntensity = 0.9f,
                         .sunEuler = {42, -35, 0},
                         .fogStart = 80,
                         .fogEnd = 460,
                         .cloudCover = 0.5f});
    return PlaceOnSquare(world, std::move(layout));
}

}  // namespace content
