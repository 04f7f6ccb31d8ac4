#include "content/sandbox/Sandbox.h"

#include "content/hunt/PlayerRig.h"
#include "content/vehicles/Cars.h"
#include "hunt/GameController3.h"
#include "platform/physics/TerrainCollider.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/render/GraphicsPresetProbe.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/TerrainMesh.h"
#include "platform/ui/WorldText.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::Vector3;

// The valley: 128 x 128 cells of 2 m, centred on the origin, cut into 8 x 8 chunks so the
// renderer drops what is behind the camera and draws far chunks coarser.
constexpr int kCells = 128;
constexpr float kCellSize = 2;
constexpr int kChunkCells = 16;
constexpr float kHalf = kCells * kCellSize / 2;
constexpr int kTrees = 90;
constexpr int kRocks = 60;

const Color kSky{0.62f, 0.75f, 0.9f, 1};
const Color kGrass{0.3f, 0.5f, 0.2f, 1};
const Color kEarth{0.45f, 0.36f, 0.24f, 1};

// Heights on a grid, with the phases of its hills drawn from the engine's seeded random.
class Ground {
public:
    Ground() {
        for (float& p : phase)
            p = engine::Random::Range(0.0f, 6.283f);
        heights.resize(static_cast<size_t>(kCells + 1) * (kCells + 1));
        for (int z = 0; z <= kCells; ++z)
            for (int x = 0; x <= kCells; ++x)
                heights[static_cast<size_t>(z) * (kCells + 1) + x] =
                    Hill(x * kCellSize - kHalf, z * kCellSize - kHalf);
    }

    engine::HeightGrid Grid() const {
        return {heights, kCells + 1, kCells + 1, kCellSize, {-kHalf, 0, -kHalf}};
    }

    // Between the grid's vertices, as the mesh's triangles run.
    float HeightAt(float x, float z) const {
        float gx = (x + kHalf) / kCellSize, gz = (z + kHalf) / kCellSize;
        int ix = std::clamp(static_cast<int>(gx), 0, kCells - 1),
            iz = std::clamp(static_cast<int>(gz), 0, kCells - 1);
        float fx = gx - ix, fz = gz - iz;
        engine::HeightGrid g = Grid();
        float a = g.At(ix, iz), b = g.At(ix + 1, iz), c = g.At(ix, iz + 1), d = g.At(ix + 1, iz + 1);
        return (a * (1 - fx) + b * fx) * (1 - fz) + (c * (1 - fx) + d * fx) * fz;
    }

private:
    // Rolling hills, rising towards the rim so the valley floor stays drivable.
    float Hill(float x, float z) const {
        float rolling = 6 * std::sin(x * 0.035f + phase[0]) * std::cos(z * 0.03f + phase[1]) +
                        2.5f * std::sin(x * 0.09f + z * 0.07f + phase[2]) +
                        1.2f * std::cos(z * 0.15f + phase[3]);
        float rim = std::max(0.0f, std::sqrt(x * x + z * z) / kHalf - 0.55f);
        return rolling + 40 * rim * rim;
    }

    float phase[4];
    std::vector<float> heights;
};

// Green in the hollows, bare earth up the slopes.
void PaintGround(engine::MeshData& m) {
    m.colors.resize(m.positions.size());
    for (size_t i = 0; i < m.positions.size(); ++i) {
        float t = std::clamp((m.positions[i].y - 2) / 12, 0.0f, 1.0f);
        Color c = Color::Lerp(kGrass, kEarth, t);
        m.colors[i] = {c.r, c.g, c.b, 1};
    }
}

void BuildTerrain(Scene& scene, const Ground& ground) {
    GameObject& terrain = scene.CreateObject("Terrain");
    engine::HeightGrid grid = ground.Grid();
    // The same heights as the drawn ground, so wheels and boots stand on what is seen; the
    // collider's first sample sits at its object, the grid's corner.
    GameObject& ground_ = scene.CreateObject("Ground", &terrain.transform());
    ground_.transform().SetPosition({-kHalf, 0, -kHalf});
    auto data = std::make_shared<engine::TerrainData>();
    data->columns = data->rows = kCells + 1;
    data->cellSize = kCellSize;
    data->heights.assign(grid.heights.begin(), grid.heights.end());
    ground_.AddComponent<engine::TerrainCollider>().terrainData = data;
    auto chunk = [&](int cx, int cz, int step, float skirt) {
        engine::MeshData m = BuildTerrainChunk(grid, cx, cz, kChunkCells, kChunkCells, step, skirt);
        PaintGround(m);
        return std::make_shared<const engine::MeshData>(std::move(m));
    };
    for (int cz = 0; cz < kCells; cz += kChunkCells) {
        for (int cx = 0; cx < kCells; cx += kChunkCells) {
            GameObject& o = scene.CreateObject(
                "Chunk " + std::to_string(cx / kChunkCells) + "," + std::to_string(cz / kChunkCells),
                &terrain.transform());
            auto& r = o.AddComponent<engine::MeshRenderer>();
            // Skirts hang under every detail level, so a coarse chunk beside a fine one shows no crack.
            r.mesh = chunk(cx, cz, 1, 3);
            r.lods = {{chunk(cx, cz, 2, 3), 0.5f}, {chunk(cx, cz, 4, 3), 0.25f}};
            r.ground = true;
        }
    }
}

engine::MeshRenderer& AddPart(Scene& scene, GameObject& parent, const char* name, engine::PrimitiveType kind,
                              const std::shared_ptr<engine::Material>& material, Vector3 position,
                              Vector3 scale) {
    GameObject& o = scene.CreateObject(name, &parent.transform());
    o.transform().SetLocalPosition(position);
    o.transform().SetLocalScale(scale);
    auto& r = o.AddComponent<engine::MeshRenderer>();
    r.primitive = kind;
    r.sharedMaterial = material;
    return r;
}

// Trees and rocks scattered over the valley floor; every tree of a kind shares its materials,
// so the renderer draws each kind in one call.
void BuildFlora(Scene& scene, const Ground& ground) {
    auto bark = std::make_shared<engine::Material>(Color{0.36f, 0.25f, 0.15f});
    auto needles = std::make_shared<engine::Material>(Color{0.16f, 0.36f, 0.16f});
    auto stone = std::make_shared<engine::Material>(Color{0.5f, 0.48f, 0.45f});
    auto place = [&] {
        float x = engine::Random::Range(-kHalf * 0.8f, kHalf * 0.8f);
        float z = engine::Random::Range(-kHalf * 0.8f, kHalf * 0.8f);
        return Vector3{x, ground.HeightAt(x, z), z};
    };

    GameObject& trees = scene.CreateObject("Trees");
    for (int i = 0; i < kTrees; ++i) {
        GameObject& tree = scene.CreateObject("Tree " + std::to_string(i), &trees.transform());
        tree.transform().SetPosition(place());
        tree.transform().SetLocalEulerAngles({0, engine::Random::Range(0.0f, 360.0f), 0});
        float size = engine::Random::Range(0.8f, 1.4f);
        tree.transform().SetLocalScale({size, size, size});
        // The cylinder is 2 high, so a trunk scaled by 1.2 reaches 2.4 m with its base on the ground.
        AddPart(scene, tree, "Trunk", engine::PrimitiveType::Cylinder, bark, {0, 1.2f, 0},
                {0.35f, 1.2f, 0.35f});
        AddPart(scene, tree, "Crown", engine::PrimitiveType::Cone, needles, {0, 4.2f, 0}, {2.6f, 4.5f, 2.6f});
    }

    GameObject& rocks = scene.CreateObject("Rocks");
    for (int i = 0; i < kRocks; ++i) {
        float size = engine::Random::Range(0.8f, 2.5f);
        Vector3 at = place();
        GameObject& rock = scene.CreateObject("Rock " + std::to_string(i), &rocks.transform());
        rock.transform().SetPosition(at + Vector3{0, size * 0.15f, 0});
        rock.transform().SetLocalEulerAngles({0, engine::Random::Range(0.0f, 360.0f), 0});
        // Squashed spheres read as boulders half sunk in the ground.
        rock.transform().SetLocalScale({size * 1.4f, size * 0.6f, size});
        auto& r = rock.AddComponent<engine::MeshRenderer>();
        r.primitive = engine::PrimitiveType::Sphere;
        r.sharedMaterial = stone;
    }
}

void BuildSkyAndLight(Scene& scene, const Ground& ground) {
    GameObject& env = scene.CreateObject("Environment");
    auto& air = env.AddComponent<engine::RenderSettings>();
    air.skyColor = {0.38f, 0.56f, 0.82f, 1};  // overhead; it pales to the fog at the horizon
    air.fog = true;
    air.fogColor = kSky;
    air.fogStartDistance = 70;
    air.fogEndDistance = 260;
    air.ambientLight = {0.4f, 0.42f, 0.48f, 1};
    env.AddComponent<engine::GraphicsPresetProbe>();  // the stored preset, or the first start's pick

    GameObject& sun = scene.CreateObject("Sun");
    sun.transform().SetEulerAngles({50, -30, 0});
    auto& light = sun.AddComponent<engine::Light>();
    light.color = {1, 0.96f, 0.88f, 1};
    light.intensity = 1;

    GameObject& sign = scene.CreateObject("Valley Sign");
    sign.transform().SetPosition({0, ground.HeightAt(0, 0) + 6, 0});
    sign.AddComponent<engine::WorldText>().text = "Ridgeback valley";
}

}  // namespace

void BuildSandbox(Scene& scene) {
    Ground ground;
    BuildTerrain(scene, ground);
    BuildFlora(scene, ground);
    BuildSkyAndLight(scene, ground);

    // The whole ring: the hunter boards the car a second in, drives, and gets out on foot.
    PlayerRigSettings settings;
    settings.walkerStart = {0, ground.HeightAt(0, -70), -70};
    settings.retryScene = "sandbox";
    PlayerRig rig = BuildPlayerRig(scene, settings);
    const Vector3 carAt{4, ground.HeightAt(4, -66) + 0.3f, -66};
    GameObject& car = engine::Instantiate(CarTemplate(CarLooks()[0]), carAt);
    rig.controller->SetVehicle(&car);
}

}  // namespace content
