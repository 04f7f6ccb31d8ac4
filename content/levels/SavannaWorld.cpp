// The savanna: wide grass plains under a low escarpment, a few rocky kopjes, a red-earth
// loop, a waterhole beside it, flat-crowned acacias, bushes and termite mounds, warm haze.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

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

constexpr float kHalfWidth = 4.5f;  // world units of flat earth either side of the centre line
constexpr float kShoulder = 10;     // world units over which the bank meets the plain
constexpr float kMaxGrade = 0.12f;  // rise over run along the track (7 degrees)
constexpr float kTreeGap = kHalfWidth + 4;
constexpr int kKopjes = 4, kKopjeRocks = 9;
constexpr int kAcacias = 140, kBushes = 130, kMounds = 30, kLooseRocks = 15, kGrassPatches = 120;

const glm::vec4 kGold{0.69f, 0.61f, 0.40f, 1}, kStraw{0.77f, 0.70f, 0.50f, 1};
const glm::vec4 kGreen{0.50f, 0.52f, 0.31f, 1}, kBareSoil{0.68f, 0.55f, 0.41f, 1};
const glm::vec4 kRedEarth{0.56f, 0.29f, 0.18f, 1}, kGranite{0.58f, 0.53f, 0.48f, 1};
const glm::vec4 kMud{0.42f, 0.34f, 0.25f, 1}, kScarp{0.60f, 0.49f, 0.37f, 1};
const glm::vec4 kShade{0.40f, 0.40f, 0.22f, 1};  // greener grass in an acacia's shadow

float SmoothStep(float from, float to, float v) {
    float t = std::clamp((v - from) / (to - from), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

struct Kopje {
    glm::vec2 centre;
    float radius;  // world units at the foot
    float height;  // world units above the plain
};

// Hills of bare granite, well off the track and apart from each other.
std::vector<Kopje> ChooseKopjes(const TrackPath& track) {
    std::vector<Kopje> out;
    for (int tries = 0; tries < 200 && int(out.size()) < kKopjes; ++tries) {
        Kopje k{{engine::Random::Range(-390.0f, 390.0f), engine::Random::Range(-390.0f, 390.0f)},
                engine::Random::Range(32.0f, 48.0f),
                engine::Random::Range(9.0f, 17.0f)};
        if (track.Nearest(k.centre).distance < k.radius + 30) continue;
        bool apart = std::none_of(out.begin(), out.end(),
                                  [&](const Kopje& o) { return glm::distance(o.centre, k.centre) < 170; });
        if (apart) out.push_back(k);
    }
    return out;
}

}  // namespace

WorldLayout BuildSavannaWorld(engine::Scene& scene) {
    engine::RandomSource& random = engine::Engine::Current().random();
    ValueNoise plains(random), groves(random), tint(random);
    TrackPath track = TrackPath::Loop({0, 0}, 285, {38, 16}, 1.15f, 8);
    std::vector<Kopje> kopjes = ChooseKopjes(track);

    auto kopjeShare = [&](float x, float z) {
        float most = 0;
        for (const Kopje& k : kopjes) {
            // A ragged foot: the radius wanders with the direction.
            float wander = 0.85f + 0.3f * plains.Fractal(x, z, 28, 2);
            float t = glm::distance(glm::vec2(x, z), k.centre) / (k.radius * wander);
            most = std::max(most, (1 - SmoothStep(0.15f, 1, t)) * k.height);
        }
        return most;
    };
    // A low escarpment closes the plain at the world's edge.
    auto scarp = [&](float x, float z) {
        float edge = std::max(std::fabs(x), std::fabs(z));
        return SmoothStep(390, 500, edge) * (20 + 12 * plains.Fractal(z, x, 60, 4));
    };
    auto relief = [&](float x, float z) {
        float swell = 5 * plains.Fractal(x, z, 420, 3);
        float rocky = kopjeShare(x, z);
        if (rocky > 0) rocky += 1.2f * plains.Fractal(x, z, 9, 2) * std::min(rocky, 4.0f);
        return swell + rocky + scarp(x, z);
    };
    WorldGround ground(relief);
    track.SettleOnGround(relief, kMaxGrade);
    // Flat a cell beyond the strip's edge, so no slope of the ground rises through it.
    ground.CarveTrack(track, kHalfWidth + WorldGround::kCellSize, kShoulder);
    // The waterhole lies inside the loop, a short walk from the track.
    float length = track.Length();
    glm::vec2 nearHole = track.PointAt(length * 0.3f) * 0.78f;
    Pond hole = DigPond(ground, track, nearHole, 30, 28, 22);

    auto grove = [&](glm::vec2 p) { return SmoothStep(-0.25f, 0.35f, groves.Fractal(p.x, p.y, 260, 3)); };
    auto paint = [&](const GroundPoint& g) {
        glm::vec2 p(g.position.x, g.position.z);
        float patch = tint.Fractal(p.x, p.y, 70, 3);
        glm::vec4 c = glm::mix(kGold, kStraw, SmoothStep(-0.3f, 0.5f, patch));
        c *= 0.94f + 0.12f * SmoothStep(-0.3f, 0.3f, tint.Fractal(p.x, p.y, 11, 2));  // mottled up close
        c = glm::mix(c, kGreen, 0.7f * SmoothStep(0.0f, 0.4f, -patch) * (0.4f + 0.6f * grove(p)));
        c = glm::mix(c, kBareSoil, 0.6f * SmoothStep(0.3f, 0.55f, tint.Fractal(p.y, p.x, 40, 2)));
        c = glm::mix(c, kScarp, SmoothStep(3, 14, scarp(p.x, p.y)));
        float rock = std::max(SmoothStep(0.9f, 0.72f, g.normal.y), SmoothStep(2, 6, kopjeShare(p.x, p.y)));
        c = glm::mix(c, kGranite, rock);
        float fromHole = glm::distance(p, hole.centre) - hole.radius;
        c = glm::mix(c, kGreen, SmoothStep(28, 6, fromHole) * 0.8f);
        c = glm::mix(c, kMud, SmoothStep(6, 0, fromHole));
        c = glm::mix(c, kShade, 0.5f * g.canopy);
        c.a = 1;
        return glm::mix(c, kRedEarth,
                        SmoothStep(kHalfWidth, kHalfWidth - 1.5f, g.trackDistance));  // under the strip
    };

    WorldLayout layout;
    LayTrack(layout, track, ground);
    WorldScatter scatter(ground, track, 20);
    scatter.KeepClear(hole.centre, hole.radius + 14);
    // Room for the level's 22 animals even when a herd finds no clearing.
    PlaceHerds(layout, track, ground, scatter, {150, length * 0.42f, length * 0.7f}, 30, 6, 10);

    engine::GameObject& world = scene.CreateObject("World");

    const engine::Color tints[] = {{1, 1, 1, 1}, {1.08f, 1.02f, 0.9f, 1}, {0.92f, 0.98f, 0.9f, 1}};
    auto tintOf = [&] { return tints[engine::Random::Range(0, 3)]; };
    auto anywhere = [](glm::vec2) { return 1.0f; };

    // Granite blocks piled on the kopjes first, then a few lying out on the plain.
    WorldModel blocks[] = {Boulder(0, kGranite, false), Boulder(1, kGranite, false)};
    engine::GameObject& rocks = AddAnchor(world, "Rocks", {});
    int rockCount = 0;
    for (const Kopje& k : kopjes) {
        for (int i = 0; i < kKopjeRocks; ++i) {
            float scale = engine::Random::Range(2.0f, 4.2f);
            auto at = scatter.FindNear(k.centre, k.radius * 0.75f, blocks[0].footprint * scale * 0.6f,
                                       kTreeGap, 70);
            if (!at) continue;
            PlaceModel(rocks, "Rock " + std::to_string(rockCount++), blocks[i % 2], ground, *at, scale,
                       engine::Random::Range(0.0f, 360.0f), engine::Color::white());
        }
    }
    for (int i = 0; i < kLooseRocks; ++i) {
        float scale = engine::Random::Range(0.6f, 1.6f);
        auto at = scatter.Find(blocks[0].footprint * scale, kTreeGap, 30, anywhere);
        if (!at) continue;
        PlaceModel(rocks, "Rock " + std::to_string(rockCount++), blocks[i % 2], ground, *at, scale,
                   engine::Random::Range(0.0f, 360.0f), engine::Color::white());
    }

    // Acacias stand in loose groves over open grass; the kopjes are left bare.
    WorldModel acacias[] = {AcaciaTree(0), AcaciaTree(1)};
    // More of everything within sight of the track, where the hunt goes on.
    auto open = [&](glm::vec2 p) {
        if (kopjeShare(p.x, p.y) > 0) return 0.0f;
        float near = 0.3f + 0.7f * SmoothStep(160, 60, ground.TrackDistance(p.x, p.y));
        return near * (0.25f + 0.75f * grove(p));
    };
    engine::GameObject& trees = AddAnchor(world, "Trees", {});
    int placed = 0;
    for (int i = 0; i < kAcacias; ++i) {
        float scale = engine::Random::Range(0.8f, 1.3f);
        auto at = scatter.Find(acacias[i % 2].footprint * scale, kTreeGap, 22, open);
        if (!at) continue;
        PlaceModel(trees, "Acacia " + std::to_string(placed++), acacias[i % 2], ground, *at, scale,
                   engine::Random::Range(0.0f, 360.0f), tintOf());
    }

    WorldModel bush = Bush({0.44f, 0.46f, 0.24f, 1});
    engine::GameObject& bushes = AddAnchor(world, "Bushes", {});
    for (int i = 0; i < kBushes; ++i) {
        float scale = engine::Random::Range(0.6f, 1.3f);
        auto at = scatter.Find(bush.footprint * scale, kHalfWidth + 1, 30, open);
        if (!at) continue;
        PlaceModel(bushes, "Bush " + std::to_string(i), bush, ground, *at, scale,
                   engine::Random::Range(0.0f, 360.0f), tintOf());
    }

    // Tufts of tall grass where the plain is open.
    WorldModel grass = GrassPatch({0.86f, 0.78f, 0.54f, 1});
    engine::GameObject& tufts = AddAnchor(world, "Grass", {});
    for (int i = 0; i < kGrassPatches; ++i) {
        auto at = scatter.Find(grass.footprint, kHalfWidth + 1, 12, open);
        if (!at) continue;
        const engine::Color tint = tintOf();  // drawn in turn, so every compiler makes the same plain
        const float yaw = engine::Random::Range(0.0f, 360.0f);
        const float scale = engine::Random::Range(0.8f, 1.2f);
        PlaceModel(tufts, "Grass " + std::to_string(i), grass, ground, *at, scale, yaw, tint);
    }

    WorldModel mound = TermiteMound();
    engine::GameObject& mounds = AddAnchor(world, "Mounds", {});
    for (int i = 0; i < kMounds; ++i) {
        float scale = engine::Random::Range(0.7f, 1.3f);
        auto at = scatter.Find(mound.footprint * scale, kTreeGap, 15, anywhere);
        if (!at) continue;
        PlaceModel(mounds, "Mound " + std::to_string(i), mound, ground, *at, scale,
                   engine::Random::Range(0.0f, 360.0f), engine::Color::white());
    }

    // The ground last: it is painted with the shade of what stands on it.
    ground.Build(world, paint);
    AddTrackStrip(world, track, kHalfWidth, kRedEarth);
    AddWater(world, hole, {0.30f, 0.37f, 0.36f, 0.85f});
    AddGrass(world, ground, hole,
             {.base = {0.52f, 0.44f, 0.25f, 1},
              .tip = {0.86f, 0.78f, 0.52f, 1},
              .size = 1.3f,
              .trackClear = kHalfWidth + 1});
    AddSkyAndSun(world, {.sky = {0.42f, 0.60f, 0.84f, 1},
                         .haze = {0.86f, 0.80f, 0.67f, 1},
                         .ambient = {0.46f, 0.42f, 0.36f, 1},
                         .sun = {1, 0.92f, 0.76f, 1},
                         .sunIntensity = 1.05f,
                         .sunEuler = {38, 60, 0},
                         .fogStart = 70,
                         .fogEnd = 480,
                         .cloudCover = 0.25f});
    return PlaceOnSquare(world, std::move(layout));
}

}  // namespace content
