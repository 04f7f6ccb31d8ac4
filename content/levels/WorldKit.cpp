#include "content/levels/WorldKit.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/common/Parts.h"
#include "content/levels/GroundDetail.h"
#include "content/levels/TrackPath.h"
#include "content/levels/WorldGround.h"
#include "content/levels/WorldScatter.h"
#include "content/markers/MiniMapLayer.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/ViewBlockers.h"
#include "platform/physics/WaterVolume.h"
#include "platform/render/GraphicsPresetProbe.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"

namespace content {

namespace {

constexpr float kSink = 0.25f;         // world units a model's base goes under its lowest ground
constexpr float kStartClear = 25;      // world units kept open around the car's start
constexpr float kSpawnFromStart = 70;  // animals do not wait next to the parked car
constexpr float kSpawnTrackGap = 9;    // from the track's centre line: on the grass, not the dirt
constexpr float kSpawnSlope = 18;      // degrees; animals stand on fairly level ground
constexpr float kSpawnMargin = 80;     // world units from the edge: well inside the level's guards

engine::Vector3 OnGround(const WorldGround& ground, glm::vec2 p) {
    return {p.x, ground.Height(p.x, p.y), p.y};
}

bool WellInside(glm::vec2 p) {
    float edge = WorldGround::kSize / 2 - kSpawnMargin;
    return std::fabs(p.x) < edge && std::fabs(p.y) < edge;
}

}  // namespace

engine::GameObject& PlaceModel(engine::GameObject& parent, const std::string& name, const WorldModel& model,
                               WorldGround& ground, glm::vec2 at, float scale, float yaw,
                               const engine::Color& tint) {
    float reach = model.settle * scale;
    float low = ground.Height(at.x, at.y);
    for (glm::vec2 d : {glm::vec2(reach, 0), glm::vec2(-reach, 0), glm::vec2(0, reach), glm::vec2(0, -reach)})
        low = std::min(low, ground.Height(at.x + d.x, at.y + d.y));
    engine::GameObject& o = AddAnchor(parent, name, {at.x, low - kSink * scale, at.y}, {0, yaw, 0});
    o.transform().SetLocalScale({scale, scale, scale});
    auto& r = o.AddComponent<engine::MeshRenderer>();
    r.mesh = model.mesh;
    r.lods = model.lods;
    r.sharedMaterial = SharedColor(tint);
    if (model.shade > 0) ground.Shade(at, model.shade * scale);
    if (!model.crowns.empty()) {
        // The world's root keeps every crown the cameras stay out of.
        engine::Transform* root = &parent.transform();
        while (root->parent())
            root = root->parent();
        auto* blockers = root->gameObject().GetComponent<engine::ViewBlockers>();
        if (!blockers) blockers = &root->gameObject().AddComponent<engine::ViewBlockers>();
        for (const glm::vec4& c : model.crowns)
            blockers->AddWorldBall(o.transform().TransformPoint({c.x, c.y, c.z}), c.w * scale);
    }
    for (const WorldModel::Box& solid : model.solids) {
        auto& box = o.AddComponent<engine::BoxCollider>();
        box.center = {solid.center.x, solid.center.y, solid.center.z};
        box.size = {solid.size.x, solid.size.y, solid.size.z};
    }
    return o;
}

Pond DigPond(WorldGround& ground, const TrackPath& track, glm::vec2 around, float spread, float radius,
             float clearance) {
    constexpr float kBlend = 16;  // world units of bank from the water back to the land
    Pond best;
    float bestRange = 1e9f;
    for (int i = 0; i < 12; ++i) {
        float a = engine::Random::Range(0.0f, 6.2831853f);
        float r = spread * std::sqrt(engine::Random::value());
        glm::vec2 c = around + r * glm::vec2(std::cos(a), std::sin(a));
        if (track.Nearest(c).distance < radius + kBlend + clearance) continue;
        float low = ground.LowestOnRing(c, radius, radius + kBlend);
        // How far the banks rise above the brim: a pond on a hillside gets a cliff for a shore.
        float range = 0;
        for (int k = 0; k < 16; ++k) {
            float b = 6.2831853f * float(k) / 16;
            glm::vec2 q = c + (radius + kBlend * 0.5f) * glm::vec2(std::cos(b), std::sin(b));
            range = std::max(range, ground.Height(q.x, q.y) - low);
        }
        if (range < bestRange) {
            bestRange = range;
            best = {c, radius, low - 0.6f};
        }
    }
    if (bestRange >= 1e9f)
        best = {around, radius, ground.LowestOnRing(around, radius, radius + kBlend) - 0.6f};
    ground.CarveBasin(best.centre, best.radius, best.level, std::max(2.5f, radius * 0.06f), kBlend);
    return best;
}

void AddWater(engine::GameObject& world, const Pond& pond, const engine::Color& color) {
    engine::GameObject& water = AddAnchor(world, "Water", {pond.centre.x, pond.level, pond.centre.y});
    auto& r = water.AddComponent<engine::MeshRenderer>();
    // A little past the shore: the banks rise over its rim, so the edge follows the land.
    r.mesh = std::make_shared<const engine::MeshData>(WaterDisc(pond.radius + 6, 28));
    auto look = std::make_shared<engine::Material>(color);
    look->water = true;  // mirrors the sky and ripples; `color` is the deep water seen from above
    r.sharedMaterial = std::move(look);
    r.castShadows = false;
    water.AddComponent<engine::WaterVolume>().radius = pond.radius + 2;  // what splashes in it
    // On the minimap, over its painted ground (which lies 100 under the world), as the blue of
    // open water rather than the mud of the pond's bed.
    engine::GameObject& map = AddAnchor(water, "MapWater", {0, -99.5f - pond.level, 0});
    map.layer = kMiniMapLayer;
    auto& disc = map.AddComponent<engine::MeshRenderer>();
    disc.mesh = std::make_shared<const engine::MeshData>(WaterDisc(pond.radius, 28));
    auto flat =
        std::make_shared<engine::Material>(engine::Color{color.r * 0.9f, color.g * 0.95f, color.b, 1});
    flat->unlit = true;
    disc.sharedMaterial = std::move(flat);
    disc.castShadows = false;
}

void AddSkyAndSun(engine::GameObject& world, const Air& air) {
    engine::GameObject& sky = AddAnchor(world, "Sky", {});
    auto& settings = sky.AddComponent<engine::RenderSettings>();
    settings.skyColor = air.sky;
    settings.ambientLight = air.ambient;
    settings.fog = true;
    settings.fogColor = air.haze;
    settings.fogStartDistance = air.fogStart;
    settings.fogEndDistance = air.fogEnd;
    settings.cloudCover = air.cloudCover;
    sky.AddComponent<engine::GraphicsPresetProbe>();  // the stored preset, or the first start's pick

    engine::GameObject& sun = AddAnchor(world, "Sun", {0, 100, 0}, air.sunEuler);
    auto& light = sun.AddComponent<engine::Light>();
    light.color = air.sun;
    light.intensity = air.sunIntensity;
}

void AddTrackStrip(engine::GameObject& world, const TrackPath& track, float halfWidth,
                   const glm::vec4& dirt) {
    constexpr float kStep = 4;      // world units between cross-sections
    constexpr float kLift = 0.12f;  // above the ground, enough that it never sinks into it
    constexpr int kPiece = 40;      // cross-sections a piece, so the pieces out of view are culled
    // Across the track from the left edge: crown, rut, middle, rut, crown.
    const float across[] = {-1, -0.5f, -0.3f, 0.3f, 0.5f, 1};
    const float shade[] = {1.06f, 0.8f, 0.98f, 0.98f, 0.8f, 1.06f};
    int sections = int(track.Length() / kStep);
    // `stride` 1 is the full strip; the far stand-in keeps the edges and every other section.
    auto piece = [&](int first, int last, int stride) {
        std::vector<int> lanes = stride == 1 ? std::vector<int>{0, 1, 2, 3, 4, 5} : std::vector<int>{0, 5};
        uint32_t width = uint32_t(lanes.size());
        engine::MeshData m;
        uint32_t rows = 0;
        for (int s = first;; s = std::min(s + stride, last)) {
            float along = track.Length() * float(s) / float(sections);  // the last meets the first
            glm::vec2 p = track.PointAt(along), d = track.DirectionAt(along);
            glm::vec2 right(d.y, -d.x);
            float y = track.HeightAt(along) + kLift;
            for (int k : lanes) {
                glm::vec2 q = p + right * (across[k] * halfWidth);
                m.positions.push_back({q.x, y, q.y});
                m.normals.push_back({0, 1, 0});
                m.uvs.push_back(q / kGroundDetailTile);
                float tone = stride == 1 ? shade[k] : 0.95f;
                m.colors.push_back({dirt.r * tone, dirt.g * tone, dirt.b * tone, 1});
            }
            ++rows;
            if (s == last) break;
        }
        for (uint32_t r = 0; r + 1 < rows; ++r) {
            for (uint32_t k = 0; k + 1 < width; ++k) {
                uint32_t a = r * width + k, b = a + width;
                // Left to right across, forward along: clockwise seen from above.
                m.indices.insert(m.indices.end(), {a, b, b + 1, a, b + 1, a + 1});
            }
        }
        m.RecalculateBounds();
        return std::make_shared<const engine::MeshData>(std::move(m));
    };
    engine::GameObject& strip = AddAnchor(world, "Track", {});
    auto material = std::make_shared<engine::Material>(engine::Color(1, 1, 1, 1) * (1 / kGroundDetailMean));
    material->color.a = 1;
    material->texture = GroundDetailTexture();
    for (int first = 0; first < sections; first += kPiece) {
        int last = std::min(first + kPiece, sections);
        engine::GameObject& o = AddAnchor(strip, "Track " + std::to_string(first / kPiece), {});
        auto& r = o.AddComponent<engine::MeshRenderer>();
        r.mesh = piece(first, last, 1);
        r.lods = {{piece(first, last, 2), 0.4f}};
        r.sharedMaterial = material;
        r.castShadows = false;  // it lies on the ground
    }
}

void LayTrack(WorldLayout& layout, const TrackPath& track, const WorldGround& ground) {
    layout.size = WorldGround::kSize;
    for (glm::vec2 p : track.Points())
        layout.track.push_back(OnGround(ground, p));
    layout.carStart = OnGround(ground, track.PointAt(0));
    glm::vec2 heading = track.DirectionAt(0);
    layout.carYaw = std::atan2(heading.x, heading.y) * 57.29578f;
    auto data = ground.Data();
    float half = WorldGround::kSize / 2;
    layout.groundHeight = [data, half](float x, float z) { return data->HeightAt(x + half, z + half); };
}

void PlaceHerds(WorldLayout& layout, const TrackPath& track, const WorldGround& ground, WorldScatter& scatter,
                const std::vector<float>& alongs, float offset, int perHerd, int loose) {
    constexpr float kHerdClear = 16;  // world units of open grass kept around a herd
    glm::vec2 start(layout.carStart.x, layout.carStart.z);
    scatter.KeepClear(start, kStartClear);
    std::vector<glm::vec2> herds;
    for (float along : alongs) {
        glm::vec2 p = track.PointAt(along), d = track.DirectionAt(along);
        glm::vec2 side(d.y, -d.x);
        for (float reach : {offset, -offset, offset * 1.5f, -offset * 1.5f}) {
            glm::vec2 spot = p + side * reach;
            if (!WellInside(spot) || !scatter.Fits(spot, kHerdClear, kSpawnTrackGap, kSpawnSlope)) continue;
            herds.push_back(spot);
            scatter.KeepClear(spot, kHerdClear);
            layout.herdSpots.push_back(OnGround(ground, spot));
            break;
        }
    }
    // Spawns go inside the herds' own clearings, so they are checked here rather than by the fit.
    for (glm::vec2 herd : herds) {
        for (int i = 0; i < perHerd; ++i) {
            for (int t = 0; t < 40; ++t) {
                float a = engine::Random::Range(0.0f, 6.2831853f);
                float r = engine::Random::Range(4.0f, kHerdClear - 2);
                glm::vec2 p = herd + r * glm::vec2(std::cos(a), std::sin(a));
                bool apart = std::none_of(
                    layout.animalSpawns.begin(), layout.animalSpawns.end(),
                    [&](const engine::Vector3& s) { return glm::distance(glm::vec2(s.x, s.z), p) < 4; });
                if (!apart || !WellInside(p) || track.Nearest(p).distance < kSpawnTrackGap ||
                    ground.SlopeAt(p.x, p.y) > kSpawnSlope)
                    continue;
                layout.animalSpawns.push_back(OnGround(ground, p));
                break;
            }
        }
    }
    for (int i = 0; i < loose; ++i) {
        auto far = [&](glm::vec2 p) {
            return WellInside(p) && glm::distance(p, start) > kSpawnFromStart ? 1.0f : 0.0f;
        };
        if (auto p = scatter.Find(3, kSpawnTrackGap, kSpawnSlope, far, 60))
            layout.animalSpawns.push_back(OnGround(ground, *p));
    }
}

WorldLayout PlaceOnSquare(engine::GameObject& world, WorldLayout layout) {
    layout.centre = {layout.size / 2, 0, layout.size / 2};
    const engine::Vector3 shift = layout.centre;
    world.transform().SetPosition(shift);
    for (engine::Vector3& p : layout.track)
        p += shift;
    for (engine::Vector3& p : layout.animalSpawns)
        p += shift;
    for (engine::Vector3& p : layout.herdSpots)
        p += shift;
    layout.carStart += shift;
    layout.groundHeight = [height = std::move(layout.groundHeight), shift](float x, float z) {
        return height(x - shift.x, z - shift.z);
    };
    return layout;
}

}  // namespace content
