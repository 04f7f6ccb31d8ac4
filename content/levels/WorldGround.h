// The ground of a world: a square height field centred on the origin, carved for the track
// and the water, drawn as chunks with coarser far stand-ins and stood on through a terrain
// collider that holds the very same heights.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/physics/TerrainData.h"

namespace engine {
class GameObject;
}

namespace content {

class TrackPath;

// What a painter knows about one vertex of the ground.
struct GroundPoint {
    glm::vec3 position;   // world units
    glm::vec3 normal;     // unit; y is the cosine of the slope
    float trackDistance;  // world units from the track's centre line
    float canopy;         // 0..1: how much tree crown shades it
};

class WorldGround {
public:
    static constexpr float kSize = 1000;  // world units a side, centred on the origin
    static constexpr int kCells = 256;    // cells a side
    static constexpr float kCellSize = kSize / kCells;
    static constexpr int kChunkCells = 32;  // cells a side of one drawn chunk: 8 x 8 chunks

    // Heights from `relief`, the world's untouched land, at every vertex.
    explicit WorldGround(const std::function<float(float x, float z)>& relief);

    // Lays the track's own heights across `halfWidth` of its centre line and blends back to
    // the land over `shoulder` beyond that.
    void CarveTrack(const TrackPath& track, float halfWidth, float shoulder);
    // A bowl sinking to `depth` below `waterLevel` at the centre, meeting the water at
    // `radius`, and rising back to the land over `blend`.
    void CarveBasin(glm::vec2 centre, float radius, float waterLevel, float depth, float blend);
    // The lowest ground on the ring between the two radii: the brim a pond can fill to.
    float LowestOnRing(glm::vec2 centre, float inner, float outer) const;
    // Marks the ground under a crown of `radius` at `centre` as shaded, for the painter.
    void Shade(glm::vec2 centre, float radius);
    // The slope in degrees at a point.
    float SlopeAt(float x, float z) const;

    // Between vertices by the collider's own triangles.
    float Height(float x, float z) const { return data->HeightAt(x + kSize / 2, z + kSize / 2); }
    float TrackDistance(float x, float z) const;  // from the carving, at the nearest vertex
    std::shared_ptr<const engine::TerrainData> Data() const { return data; }

    // A "Terrain" object under `parent` with the collider and 8 x 8 painted chunks. Build it
    // once everything is carved and shaded.
    engine::GameObject& Build(engine::GameObject& parent,
                              const std::function<glm::vec4(const GroundPoint&)>& paint) const;

private:
    float& At(int x, int z) { return heights()[size_t(z) * (kCells + 1) + size_t(x)]; }
    float At(int x, int z) const { return data->heights[size_t(z) * (kCells + 1) + size_t(x)]; }
    std::vector<float>& heights() { return data->heights; }
    glm::vec3 NormalAt(int x, int z) const;

    std::shared_ptr<engine::TerrainData> data;  // shared with the collider once built
    std::vector<float> trackDistance;           // per vertex, world units
    std::vector<float> canopy;                  // per vertex, 0..1
};

}  // namespace content
