// The two hunting worlds, built headless: where the layout puts things, the track a car can
// drive, nothing solid in its way, the same world from the same seed, and the drawing budget.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "content/levels/World.h"
#include "content/markers/MiniMapLayer.h"
#include "platform/physics/Physics.h"
#include "platform/physics/TerrainCollider.h"
#include "platform/physics/ViewBlockers.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

struct WorldCase {
    const char* name;
    content::WorldLayout (*build)(Scene&);
};

void PrintTo(const WorldCase& w, std::ostream* os) {
    *os << w.name;
}

const WorldCase kWorlds[] = {
    {"forest", content::BuildForestWorld},
    {"savanna", content::BuildSavannaWorld},
};

class WorldTest : public testing_support::EngineTest, public testing::WithParamInterface<WorldCase> {
protected:
    WorldTest() {
        LoadScene(GetParam().name, [this](Scene& s) { layout = GetParam().build(s); });
        world = engine().Find("World");
    }

    // What a ray straight down from high above (x, z) strikes first, or null.
    Collider* SolidBelow(float x, float z) {
        RaycastHit hit;
        if (!Physics::Raycast({x, 500, z}, Vector3::down(), hit, 1000, Physics::AllLayers)) return nullptr;
        return hit.collider.get();
    }

    std::vector<Transform*> Children(const char* group) {
        Transform* t = world->transform().Find(group);
        return t ? t->Children() : std::vector<Transform*>{};
    }

    content::WorldLayout layout;
    GameObject* world = nullptr;
};

TEST_P(WorldTest, LayoutPointsLieOnTheGroundInsideTheSquare) {
    ASSERT_NE(world, nullptr);
    EXPECT_GE(layout.animalSpawns.size(), 8u);
    EXPECT_LE(layout.animalSpawns.size(), 32u);
    EXPECT_GE(layout.herdSpots.size(), 2u);
    EXPECT_LE(layout.herdSpots.size(), 3u);
    ASSERT_GE(layout.track.size(), 50u);

    std::vector<std::pair<std::string, Vector3>> points{{"car start", layout.carStart}};
    for (const Vector3& p : layout.animalSpawns)
        points.push_back({"spawn", p});
    for (const Vector3& p : layout.herdSpots)
        points.push_back({"herd", p});
    for (const Vector3& p : layout.track)
        points.push_back({"track", p});
    float inner = layout.size / 2 - 50;
    for (const auto& [what, p] : points) {
        SCOPED_TRACE(what + " at " + std::to_string(p.x) + ", " + std::to_string(p.z));
        EXPECT_LE(std::fabs(p.x - layout.centre.x), inner);
        EXPECT_LE(std::fabs(p.z - layout.centre.z), inner);
        EXPECT_NEAR(p.y, layout.groundHeight(p.x, p.z), 1e-3f);
        // The height function is the ground the walker and the car stand on.
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({p.x, 500, p.z}, Vector3::down(), hit, 1000, Physics::AllLayers));
        if (dynamic_cast<TerrainCollider*>(hit.collider.get())) {
            EXPECT_NEAR(hit.point.y, p.y, 0.02f);
        }
    }
}

// The animals pick their targets anywhere in [0, 1000) on X and Z: there must be ground
// under all of it, right to the corners.
TEST_P(WorldTest, TheGroundCoversTheSquareTheAnimalsRoam) {
    for (float x : {1.0f, 500.0f, 999.0f})
        for (float z : {1.0f, 500.0f, 999.0f}) {
            RaycastHit hit;
            ASSERT_TRUE(Physics::Raycast({x, 500, z}, Vector3::down(), hit, 1000, Physics::AllLayers))
                << x << ", " << z;
            EXPECT_NEAR(hit.point.y, layout.groundHeight(x, z), 0.5f) << x << ", " << z;
        }
    EXPECT_EQ(layout.centre, (Vector3{500, 0, 500}));
}

// The minimap's ground: on the map's layer alone. Its picture shows the strip's one colour all
// along the track, and open ground, unlike it, at the animals' spawns.
TEST_P(WorldTest, TheMapGroundShowsTheTrackUnderTheCar) {
    Transform* map = world->transform().Find("Terrain/MapGround");
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->gameObject().layer, content::kMiniMapLayer);
    auto* r = map->gameObject().GetComponent<MeshRenderer>();
    ASSERT_TRUE(r && r->sharedMaterial && r->sharedMaterial->texture);
    const Texture& picture = *r->sharedMaterial->texture;
    const auto texel = [&](const Vector3& p) {
        // One texel a ground vertex, row by row from the world's low Z edge.
        const float cell = layout.size / float(picture.width() - 1);
        const int x = int(std::lround(p.x / cell)), z = int(std::lround(p.z / cell));
        const uint8_t* t = &picture.pixels()[(size_t(z) * size_t(picture.width()) + size_t(x)) * 4];
        return glm::vec3(t[0], t[1], t[2]);
    };
    const glm::vec3 track = texel(layout.carStart);
    for (const Vector3& p : layout.track)
        EXPECT_LT(glm::distance(texel(p), track), 12) << "track at " << p.x << ", " << p.z;
    for (const Vector3& s : layout.animalSpawns)
        EXPECT_GT(glm::distance(texel(s), track), 20) << "open ground at " << s.x << ", " << s.z;
}

TEST_P(WorldTest, AnimalsSpawnOnOpenGroundAwayFromTheWaterAndTheStart) {
    GameObject* water = engine().Find("World/Water");
    ASSERT_NE(water, nullptr);
    Vector3 pond = water->transform().position();
    float shore = water->GetComponent<MeshRenderer>()->mesh->bounds.max.x;
    Vector3 start = layout.carStart;
    for (const Vector3& s : layout.animalSpawns) {
        SCOPED_TRACE(std::to_string(s.x) + ", " + std::to_string(s.z));
        EXPECT_GT(std::hypot(s.x - pond.x, s.z - pond.z), shore + 5) << "in or by the water";
        EXPECT_GT(std::hypot(s.x - start.x, s.z - start.z), 50) << "beside the parked car";
        EXPECT_TRUE(dynamic_cast<TerrainCollider*>(SolidBelow(s.x, s.z))) << "inside a rock or a trunk";
    }
}

TEST_P(WorldTest, TheTrackIsALoopACarCanDrive) {
    const std::vector<Vector3>& t = layout.track;
    for (size_t i = 0; i < t.size(); ++i) {
        const Vector3& a = t[i];
        const Vector3& b = t[(i + 1) % t.size()];
        float run = std::hypot(b.x - a.x, b.z - a.z);
        ASSERT_LT(run, 20) << "a gap in the track after point " << i;
        // Along the ground between the points, not only at them.
        Vector3 along = (b - a) * (1 / run), across{along.z, 0, -along.x};
        for (float s = 0; s < run; s += 1) {
            float x = a.x + along.x * s, z = a.z + along.z * s;
            float climb = layout.groundHeight(x + along.x, z + along.z) - layout.groundHeight(x, z);
            EXPECT_LT(std::atan(std::fabs(climb)) * 57.3f, 20) << "steep after point " << i;
            float tilt = layout.groundHeight(x + across.x * 3, z + across.z * 3) -
                         layout.groundHeight(x - across.x * 3, z - across.z * 3);
            EXPECT_LT(std::atan(std::fabs(tilt) / 6) * 57.3f, 8) << "tilted across after point " << i;
        }
    }
    // The car starts on the track, facing along it.
    auto nearest = std::min_element(t.begin(), t.end(), [&](const Vector3& a, const Vector3& b) {
        return Vector3::Distance(a, layout.carStart) < Vector3::Distance(b, layout.carStart);
    });
    EXPECT_LT(Vector3::Distance(*nearest, layout.carStart), 1);
    const Vector3& next = t[size_t(nearest - t.begin() + 1) % t.size()];
    float heading = std::atan2(next.x - nearest->x, next.z - nearest->z) * 57.3f;
    float off = std::fmod(std::fabs(heading - layout.carYaw), 360.0f);
    EXPECT_LT(std::min(off, 360 - off), 15);
}

TEST_P(WorldTest, NothingSolidStandsOnTheTrackOrTheCarStart) {
    // Every metre along the track, across a car's width either side of the centre line.
    std::vector<Vector3> probes;
    const std::vector<Vector3>& t = layout.track;
    for (size_t i = 0; i < t.size(); ++i) {
        Vector3 a = t[i], d = t[(i + 1) % t.size()] - a;
        float run = std::hypot(d.x, d.z);
        Vector3 along = d * (1 / run), across{along.z, 0, -along.x};
        for (float s = 0; s < run; s += 1)
            for (float side : {-3.0f, -1.5f, 0.0f, 1.5f, 3.0f})
                probes.push_back(a + along * s + across * side);
    }
    for (int i = 0; i < 16; ++i) {
        float a = float(i) * 0.3927f;
        probes.push_back(layout.carStart + Vector3{std::cos(a), 0, std::sin(a)} * 6);
    }
    int blocked = 0;
    for (const Vector3& p : probes) {
        Collider* c = SolidBelow(p.x, p.z);
        ASSERT_NE(c, nullptr);
        if (!dynamic_cast<TerrainCollider*>(c) && blocked++ < 5)
            ADD_FAILURE() << c->gameObject().name << " stands at " << p.x << ", " << p.z;
    }
    EXPECT_EQ(blocked, 0);
}

TEST_P(WorldTest, TreesAndRocksStandOnTheGroundWithSolidTrunks) {
    int counted = 0;
    for (const char* group : {"Trees", "Rocks"}) {
        for (Transform* t : Children(group)) {
            Vector3 p = t->position();
            // A base a little into the ground is fine; above it, the thing floats.
            EXPECT_LE(p.y, layout.groundHeight(p.x, p.z) + 0.01f) << t->gameObject().name;
            EXPECT_GE(p.y, layout.groundHeight(p.x, p.z) - 3) << t->gameObject().name << " is buried";
            EXPECT_FALSE(t->gameObject().GetComponents<Collider>().empty()) << t->gameObject().name;
            ++counted;
        }
    }
    EXPECT_GE(Children("Trees").size(), 100u);
    EXPECT_GE(counted, 150);
}

TEST_P(WorldTest, EveryTreesCrownKeepsTheCamerasOut) {
    int crowns = 0;
    for (Transform* t : Children("Trees")) {
        if (t->gameObject().name.rfind("Grove", 0) == 0) continue;  // its trees stand off its middle
        // Up in the leaves, a little over four metres above the base of a full-grown tree.
        const Vector3 leaves = t->position() + Vector3::up() * (4.5f * t->lossyScale().y);
        EXPECT_TRUE(ViewBlockers::Inside(leaves)) << t->gameObject().name;
        ++crowns;
    }
    EXPECT_GE(crowns, 50);
    EXPECT_FALSE(ViewBlockers::Inside(layout.carStart + Vector3::up() * 2)) << "the open track";
}

TEST_P(WorldTest, StaysWithinTheDrawingBudget) {
    std::vector<MeshRenderer*> renderers = world->GetComponentsInChildren<MeshRenderer>();
    EXPECT_LE(renderers.size(), 600u);
    size_t full = 0, farthest = 0;
    std::set<const MeshData*> meshes;
    for (MeshRenderer* r : renderers) {
        ASSERT_TRUE(r->mesh) << r->gameObject().name;
        EXPECT_EQ(r->mesh->Validate(), "") << r->gameObject().name;
        meshes.insert(r->mesh.get());
        full += r->mesh->TriangleCount();
        size_t coarse = r->lods.empty() ? r->mesh->TriangleCount() : r->lods.back().mesh->TriangleCount();
        farthest += coarse;
        // Anything with some detail has a coarser stand-in for far away.
        if (r->mesh->TriangleCount() > 200) {
            EXPECT_FALSE(r->lods.empty()) << r->gameObject().name;
        }
    }
    // Copies share one mesh, so a kind of tree is one instanced draw.
    EXPECT_LE(meshes.size(), 100u);
    EXPECT_LE(full, 400000u) << "everything at full detail";
    EXPECT_LE(farthest, 60000u) << "everything at its coarsest";
}

INSTANTIATE_TEST_SUITE_P(Worlds, WorldTest, testing::ValuesIn(kWorlds),
                         [](const testing::TestParamInfo<WorldCase>& info) {
                             return std::string(info.param.name);
                         });

// The positions of the first trees and the layout, built in an engine of its own.
struct Snapshot {
    std::vector<Vector3> trees;
    std::vector<Vector3> spawns;
};

Snapshot BuildWith(uint64_t seed, const WorldCase& w) {
    Engine e(EngineConfig{.seed = seed, .headless = true});
    content::WorldLayout layout;
    e.RegisterScene("w", [&](Scene& s) { layout = w.build(s); });
    e.LoadSceneNow("w");
    Snapshot shot{{}, layout.animalSpawns};
    if (GameObject* trees = e.Find("World/Trees"))
        for (Transform* t : trees->transform().Children())
            if (shot.trees.size() < 10) shot.trees.push_back(t->position());
    return shot;
}

TEST(WorldSeedTest, TheSameSeedGivesTheSameWorldAndAnotherSeedAnother) {
    for (const WorldCase& w : kWorlds) {
        SCOPED_TRACE(w.name);
        Snapshot a = BuildWith(7, w), b = BuildWith(7, w), c = BuildWith(8, w);
        ASSERT_EQ(a.trees.size(), 10u);
        for (size_t i = 0; i < a.trees.size(); ++i) {
            EXPECT_EQ(a.trees[i].x, b.trees[i].x);
            EXPECT_EQ(a.trees[i].y, b.trees[i].y);
            EXPECT_EQ(a.trees[i].z, b.trees[i].z);
        }
        ASSERT_EQ(a.spawns.size(), b.spawns.size());
        for (size_t i = 0; i < a.spawns.size(); ++i)
            EXPECT_EQ(Vector3::Distance(a.spawns[i], b.spawns[i]), 0);
        EXPECT_GT(Vector3::Distance(a.trees[0], c.trees[0]), 1);
    }
}

}  // namespace
