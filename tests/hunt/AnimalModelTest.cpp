// The animals' models as the levels build them: the parts folded into one mesh on each
// hinge the pose rules move, shared by every animal of the species, drawing the colours and
// filling the space the parts did; a folded animal still rolls over when it dies.
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <set>
#include <string>
#include <tuple>

#include "content/animals/AnimalModels.h"
#include "content/animals/Animals.h"
#include "content/common/BakedParts.h"
#include "platform/animation/Animation.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/WorldMatrix.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Transform;

// What a model draws, in the space of its root: every colour, how many vertices, the box.
struct Drawn {
    // Tuples because a set needs an order, which glm vectors lack. Alpha is left out, and the
    // values are compared exactly.
    std::set<std::tuple<float, float, float>> colours;
    size_t vertices = 0;
    // Starts inside out, so the first vertex sets both corners; with no vertices, min stays above
    // max.
    glm::vec3 min{1e9f}, max{-1e9f};

    void Add(const engine::MeshData& mesh, const glm::mat4& toRoot, const engine::Color& tint) {
        for (size_t i = 0; i < mesh.positions.size(); ++i) {
            // A mesh without colours counts as white, so the tint alone shows. A vertex of (0.5,
            // 1, 1) under a tint of (1, 0.5, 0) gives (0.5, 0.5, 0).
            const glm::vec4 c = (mesh.colors.empty() ? glm::vec4(1) : mesh.colors[i]) *
                                glm::vec4(tint.r, tint.g, tint.b, tint.a);
            colours.insert({c.r, c.g, c.b});
            const glm::vec3 p = glm::vec3(toRoot * glm::vec4(mesh.positions[i], 1));
            min = glm::min(min, p);
            max = glm::max(max, p);
        }
        vertices += mesh.positions.size();
    }
};

// Climbs from t and puts each parent's matrix on the left, so a head under a body gives Body *
// Head. The root's own matrix is left out, which lets animals standing in different places be
// compared.
glm::mat4 ToRoot(const Transform& t, const Transform& root) {
    glm::mat4 m(1);
    for (const Transform* at = &t; at && at != &root; at = at->parent())
        m = engine::LocalMatrix(*at) * m;
    return m;
}

Drawn DrawnUnder(const GameObject& root) {
    Drawn d;
    for (auto* r : root.GetComponentsInChildren<engine::MeshRenderer>()) {
        // A part either has a mesh of its own or names a primitive, whose mesh is then looked up.
        const engine::MeshData mesh = r->mesh ? *r->mesh : content::PrimitiveMesh(r->primitive);
        d.Add(mesh, ToRoot(r->transform(), root.transform()), r->ActiveMaterial().color);
    }
    return d;
}

// Collects paths such as "Body/Head" without the name of the starting object. Two children with
// the same path would count once.
void PathsUnder(const Transform& t, const std::string& prefix, std::set<std::string>& into) {
    for (const Transform* child : t.Children()) {
        const std::string path = prefix + child->gameObject().name;
        into.insert(path);
        PathsUnder(*child, path + "/", into);
    }
}

class AnimalModelTest : public testing_support::EngineTest {};

TEST_F(AnimalModelTest, EverySpeciesFoldsIntoItsMovingHingesWithTheLookOfItsParts) {
    const std::set<std::string> hinges = {"Body",       "Body/LegFL", "Body/LegFR",
                                          "Body/LegBL", "Body/LegBR", "Body/Head"};
    // The number of species is fixed here; a new one is covered only if it is raised.
    for (int i = 0; i < 16; ++i) {
        const auto species = static_cast<Animal>(i);
        SCOPED_TRACE(AnimalName(species));
        GameObject* whole = nullptr;
        engine().Build([&] {
            // The unfolded model, built part by part, is the measure for the folded one.
            whole = &Create("Whole");
            content::BuildAnimalModel(*whole, species);
        });
        // Two animals from the same template, so that their meshes can be compared by pointer.
        GameObject& first = engine::Instantiate(content::AnimalTemplate(species), {10.0f * i, 0, 0});
        GameObject& second = engine::Instantiate(content::AnimalTemplate(species), {10.0f * i, 0, 20});
        const Transform& myself = *first.transform().Find("Myself");

        std::set<std::string> paths;
        PathsUnder(myself, "", paths);
        EXPECT_EQ(paths, hinges);
        for (const std::string& path : hinges) {
            auto* mine = myself.Find(path)->GetComponent<engine::MeshRenderer>();
            auto* theirs = second.transform().Find("Myself/" + path)->GetComponent<engine::MeshRenderer>();
            // Stops the test here, because the lines below use both pointers.
            ASSERT_TRUE(mine && theirs) << path;
            EXPECT_EQ(mine->mesh, theirs->mesh) << path;  // one mesh for the whole species
            EXPECT_FALSE(mine->lods.empty()) << path;
        }

        const Drawn parts = DrawnUnder(*whole), folded = DrawnUnder(myself.gameObject());
        EXPECT_EQ(folded.colours, parts.colours);
        // Folding must move vertices without merging or dropping any.
        EXPECT_EQ(folded.vertices, parts.vertices);
        for (int axis = 0; axis < 3; ++axis) {
            // The folded corners come from a different chain of matrix products, so rounding is
            // allowed for.
            EXPECT_NEAR(folded.min[axis], parts.min[axis], 1e-4f);
            EXPECT_NEAR(folded.max[axis], parts.max[axis], 1e-4f);
        }
    }
}

TEST_F(AnimalModelTest, AFoldedAnimalRollsOntoItsSideWhenItDies) {
    GameObject& zebra = engine::Instantiate(content::AnimalTemplate(Animal::zebra));
    Step(1);
    Transform& myself = *zebra.transform().Find("Myself");
    myself.gameObject().GetComponent<engine::Animation>()->Play(content::AnimalClip::death);
    StepSeconds(2);
    // The death clip turns the Body hinge about z, which works only if folding kept Body as an
    // object of its own.
    EXPECT_NEAR(myself.Find("Body")->localEulerAngles().z, 90, 0.5f);
}

}  // namespace
