// The stand-ins a far animal is drawn with: each coarser than the one before it, the outline
// a few hundred triangles for the whole beast that still fills the box the animal does; and
// hinges alike sharing one mesh.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "content/animals/Animals.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/WorldMatrix.h"
#include "support/EngineFixture.h"

namespace {

using engine::MeshData;
using engine::MeshRenderer;
using engine::Transform;

glm::mat4 ToRoot(const Transform& t, const Transform& root) {
    glm::mat4 m(1);
    for (const Transform* at = &t; at && at != &root; at = at->parent())
        m = engine::LocalMatrix(*at) * m;
    return m;
}

// Every hinge's mesh at one level of detail (0: the fine one), placed in the animal's space.
MeshData Level(const Transform& myself, size_t level) {
    MeshData all;
    for (const MeshRenderer* r : myself.gameObject().GetComponentsInChildren<MeshRenderer>()) {
        const MeshData& m = level == 0 ? *r->mesh : *r->lods[level - 1].mesh;
        all.Append(m, ToRoot(r->transform(), myself));
    }
    return all;
}

class AnimalStandInTest : public testing_support::EngineTest {};

TEST_F(AnimalStandInTest, EverySpeciesHasCoarserStandInsTheFartherOffAndKeepsItsOutline) {
    for (int i = 0; i < 16; ++i) {
        const auto species = static_cast<Animal>(i);
        SCOPED_TRACE(AnimalName(species));
        engine::GameObject& animal = engine::Instantiate(content::AnimalTemplate(species), {10.0f * i, 0, 0});
        const Transform& myself = *animal.transform().Find("Myself");
        for (const MeshRenderer* r : myself.gameObject().GetComponentsInChildren<MeshRenderer>()) {
            ASSERT_EQ(r->lods.size(), 3u) << r->gameObject().name;
            // Each takes over nearer the horizon than the one before it.
            EXPECT_GT(r->lods[0].screenHeight, r->lods[1].screenHeight);
            EXPECT_GT(r->lods[1].screenHeight, r->lods[2].screenHeight);
        }
        // The four legs are alike in their own space: one mesh, one instanced draw for a herd.
        const MeshRenderer* leg = myself.Find("Body/LegFL")->GetComponent<MeshRenderer>();
        for (const char* other : {"Body/LegFR", "Body/LegBL", "Body/LegBR"})
            EXPECT_EQ(myself.Find(other)->GetComponent<MeshRenderer>()->mesh, leg->mesh) << other;

        size_t triangles[4];
        for (size_t level = 0; level < 4; ++level)
            triangles[level] = Level(myself, level).TriangleCount();
        EXPECT_GT(triangles[0], triangles[1]);
        EXPECT_GT(triangles[1], 3 * triangles[2]);
        EXPECT_GT(triangles[2], triangles[3]);
        EXPECT_LE(triangles[2], 600u) << "the outline of a whole animal";

        // The outline reaches as far as the animal does every way: legs, neck, horns and ears.
        const MeshData fine = Level(myself, 0), outline = Level(myself, 2);
        const glm::vec3 size = fine.bounds.Size();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(outline.bounds.min[axis], fine.bounds.min[axis], 0.1f * size[axis]) << axis;
            EXPECT_NEAR(outline.bounds.max[axis], fine.bounds.max[axis], 0.1f * size[axis]) << axis;
        }
    }
}

}  // namespace
