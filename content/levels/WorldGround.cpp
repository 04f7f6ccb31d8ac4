#include "content/levels/WorldGround.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/common/Parts.h"
#include "content/levels/GroundDetail.h"
#include "content/levels/TrackPath.h"
#include "content/markers/MiniMapLayer.h"
#include "platform/engine/Engine.h"
#include "platform/physics/TerrainCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/TerrainMesh.h"
#include "platform/render/Texture.h"

namespace content {

namespace {

constexpr int kVerts = WorldGround::kCells + 1;
constexpr float kHalf = WorldGround::kSize / 2;
constexpr float kSkirt = 4;        // world units the chunk edges hang down, hiding cracks between details
constexpr float kMapDepth = -100;  // the minimap's ground lies under every valley and every marker
constexpr float kMapShade = 0.75f;
constexpr float kMapTrackHalfWidth = 5;  // world units of track each side of its centre on the map

float SmoothStep(float from, float to, float v) {
    float t = std::clamp((v - from) / (to - from), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// The minimap's ground: the painted colours seen from above, one texel a vertex, darkened so
// the markers stand out. It lies on a plane only the minimap camera draws: one call, where
// drawing the level again into the map would cost half the frame rate.
void AddMapGround(engine::GameObject& terrain, const std::vector<glm::vec4>& colors) {
    std::vector<uint8_t> rgba(colors.size() * 4);
    for (size_t i = 0; i < colors.size(); ++i) {
        for (int k = 0; k < 3; ++k)
            rgba[i * 4 + size_t(k)] = uint8_t(std::clamp(colors[i][k] * kMapShade, 0.0f, 1.0f) * 255 + 0.5f);
        rgba[i * 4 + 3] = 255;
    }
    auto material = std::make_shared<engine::Material>(engine::Color::white());
    material->unlit = true;
    material->texture = engine::Texture::Create(kVerts, kVerts, std::move(rgba));
    engine::GameObject& map = AddAnchor(terrain, "MapGround", {kHalf, kMapDepth, kHalf});
    map.layer = kMiniMapLayer;
    auto& r = map.AddComponent<engine::MeshRenderer>();
    r.mesh = std::make_shared<const engine::MeshData>(
        engine::Primitives::Plane(WorldGround::kSize, WorldGround::kSize, 1, 1));
    r.sharedMaterial = material;
}

}  // namespace

WorldGround::WorldGround(const std::function<float(float, float)>& relief)
    : data(std::make_shared<engine::TerrainData>()) {
    data->columns = kVerts;
    data->rows = kVerts;
    data->cellSize = kCellSize;
    data->heights.resize(size_t(kVerts) * kVerts);
    for (int z = 0; z < kVerts; ++z)
        for (int x = 0; x < kVerts; ++x)
            At(x, z) = relief(float(x) * kCellSize - kHalf, float(z) * kCellSize - kHalf);
    trackDistance.assign(size_t(kVerts) * kVerts, 1e6f);
    canopy.assign(size_t(kVerts) * kVerts, 0);
}

void WorldGround::Shade(glm::vec2 centre, float radius) {
    // The shadow fades out over its last third.
    int x0 = std::max(int((centre.x - radius + kHalf) / kCellSize), 0);
    int x1 = std::min(int((centre.x + radius + kHalf) / kCellSize) + 1, kCells);
    int z0 = std::max(int((centre.y - radius + kHalf) / kCellSize), 0);
    int z1 = std::min(int((centre.y + radius + kHalf) / kCellSize) + 1, kCells);
    for (int z = z0; z <= z1; ++z) {
        for (int x = x0; x <= x1; ++x) {
            glm::vec2 p(float(x) * kCellSize - kHalf, float(z) * kCellSize - kHalf);
            float& c = canopy[size_t(z) * kVerts + size_t(x)];
            c = std::max(c, SmoothStep(radius, radius * 0.66f, glm::distance(p, centre)));
        }
    }
}

void WorldGround::CarveTrack(const TrackPath& track, float halfWidth, float shoulder) {
    for (int z = 0; z < kVerts; ++z) {
        for (int x = 0; x < kVerts; ++x) {
            glm::vec2 p(float(x) * kCellSize - kHalf, float(z) * kCellSize - kHalf);
            TrackPath::Closest c = track.Nearest(p);
            trackDistance[size_t(z) * kVerts + size_t(x)] = c.distance;
            // Flat across the track, then an embankment or a cutting back to the land.
            float keep = SmoothStep(halfWidth, halfWidth + shoulder, c.distance);
            float& h = At(x, z);
            h = c.height + (h - c.height) * keep;
        }
    }
}

void WorldGround::CarveBasin(glm::vec2 centre, float radius, float waterLevel, float depth, float blend) {
    for (int z = 0; z < kVerts; ++z) {
        for (int x = 0; x < kVerts; ++x) {
            glm::vec2 p(float(x) * kCellSize - kHalf, float(z) * kCellSize - kHalf);
            float d = glm::distance(p, centre);
            if (d >= radius + blend) continue;
            float& h = At(x, z);
            if (d < radius) {
                float r = d / radius;
                h = waterLevel - depth * (1 - r * r);
            } else {
                // The land around stays above the water, so the shore is where the bowl ends.
                h = waterLevel +
                    (std::max(h, waterLevel) - waterLevel) * SmoothStep(radius, radius + blend, d);
            }
        }
    }
}

float WorldGround::LowestOnRing(glm::vec2 centre, float inner, float outer) const {
    float low = 1e9f;
    for (int z = 0; z < kVerts; ++z) {
        for (int x = 0; x < kVerts; ++x) {
            glm::vec2 p(float(x) * kCellSize - kHalf, float(z) * kCellSize - kHalf);
            float d = glm::distance(p, centre);
            if (d >= inner && d <= outer) low = std::min(low, At(x, z));
        }
    }
    return low;
}

float WorldGround::SlopeAt(float x, float z) const {
    float e = kCellSize * 0.5f;
    float dx = (Height(x + e, z) - Height(x - e, z)) / (2 * e);
    float dz = (Height(x, z + e) - Height(x, z - e)) / (2 * e);
    return std::atan(std::sqrt(dx * dx + dz * dz)) * 57.29578f;
}

float WorldGround::TrackDistance(float x, float z) const {
    int ix = std::clamp(int(std::lround((x + kHalf) / kCellSize)), 0, kCells);
    int iz = std::clamp(int(std::lround((z + kHalf) / kCellSize)), 0, kCells);
    return trackDistance[size_t(iz) * kVerts + size_t(ix)];
}

glm::vec3 WorldGround::NormalAt(int x, int z) const {
    int x0 = std::max(x - 1, 0), x1 = std::min(x + 1, kCells);
    int z0 = std::max(z - 1, 0), z1 = std::min(z + 1, kCells);
    float dx = (At(x1, z) - At(x0, z)) / (float(x1 - x0) * kCellSize);
    float dz = (At(x, z1) - At(x, z0)) / (float(z1 - z0) * kCellSize);
    return glm::normalize(glm::vec3(-dx, 1, -dz));
}

engine::GameObject& WorldGround::Build(engine::GameObject& parent,
                                       const std::function<glm::vec4(const GroundPoint&)>& paint) const {
    // The map draws the track wider than the ground's vertices can, in the strip's own colour,
    // so that it can be followed on the map.
    std::vector<glm::vec4> colors(size_t(kVerts) * kVerts), mapColors(colors.size());
    for (int z = 0; z < kVerts; ++z) {
        for (int x = 0; x < kVerts; ++x) {
            size_t i = size_t(z) * kVerts + size_t(x);
            glm::vec3 p(float(x) * kCellSize - kHalf, At(x, z), float(z) * kCellSize - kHalf);
            colors[i] = mapColors[i] = paint({p, NormalAt(x, z), trackDistance[i], canopy[i]});
            float onTrack = SmoothStep(kMapTrackHalfWidth + 3, kMapTrackHalfWidth, trackDistance[i]);
            if (onTrack > 0)
                mapColors[i] = glm::mix(colors[i], paint({p, NormalAt(x, z), 0, canopy[i]}), onTrack);
        }
    }

    // Sample (0, 0) of the collider and vertex (0, 0) of the mesh both sit at the object.
    engine::GameObject& terrain = AddAnchor(parent, "Terrain", {-kHalf, 0, -kHalf});
    terrain.AddComponent<engine::TerrainCollider>().terrainData = data;
    AddMapGround(terrain, mapColors);

    engine::HeightGrid grid{data->heights, kVerts, kVerts, kCellSize, glm::vec3(0)};
    auto chunk = [&](int cx, int cz, int step) {
        engine::MeshData m = BuildTerrainChunk(grid, cx, cz, kChunkCells, kChunkCells, step, kSkirt);
        m.colors.resize(m.positions.size());
        m.uvs.resize(m.positions.size());
        for (size_t i = 0; i < m.positions.size(); ++i) {
            m.uvs[i] = glm::vec2(m.positions[i].x, m.positions[i].z) / kGroundDetailTile;
            // Skirt vertices hang under an edge vertex and take its colour.
            int x = std::clamp(int(std::lround(m.positions[i].x / kCellSize)), 0, kCells);
            int z = std::clamp(int(std::lround(m.positions[i].z / kCellSize)), 0, kCells);
            m.colors[i] = colors[size_t(z) * kVerts + size_t(x)];
        }
        return std::make_shared<const engine::MeshData>(std::move(m));
    };
    // The detail picture darkens what it covers by its mean; the tint gives that back.
    auto detailed = std::make_shared<engine::Material>(engine::Color(1, 1, 1, 1) * (1 / kGroundDetailMean));
    detailed->color.a = 1;
    detailed->texture = GroundDetailTexture();
    for (int cz = 0; cz < kCells; cz += kChunkCells) {
        for (int cx = 0; cx < kCells; cx += kChunkCells) {
            engine::GameObject& o = AddAnchor(
                terrain, "Chunk " + std::to_string(cx / kChunkCells) + "," + std::to_string(cz / kChunkCells),
                {});
            auto& r = o.AddComponent<engine::MeshRenderer>();
            r.mesh = chunk(cx, cz, 1);
            // A chunk is about 90 units in radius: half detail past ~150 units, a quarter past
            // ~300: the land is seen nearly edge-on, so a far chunk fills far less of the view
            // than its sphere says.
            r.lods = {{chunk(cx, cz, 2), 1.0f}, {chunk(cx, cz, 4), 0.5f}};
            r.sharedMaterial = detailed;
            r.ground = true;
            // The ground's own hills throw no shadow at the heights the sun keeps: drawing it
            // into the sun's map would cost more than everything standing on it.
            r.castShadows = false;
        }
    }
    return terrain;
}

}  // namespace content
