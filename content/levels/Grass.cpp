/*
 * Builds one small tuft mesh and hands it to a ground clutter component, along with two functions
 * that tell it how high the ground is and where grass may grow. Both answer from a copy of the
 * ground made in AddGrass, so the track must be carved and the pond dug before that call.
 */
#include "content/levels/Grass.h"

#include <cmath>
#include <memory>

#include "content/common/Parts.h"
#include "content/levels/WorldGround.h"
#include "content/levels/WorldKit.h"
#include "platform/render/GroundClutter.h"

namespace content {
namespace {

// Seven blades leaning out from the root, each drawn from both sides.
engine::MeshData Tuft(const GrassLook& look) {
    engine::MeshData m;
    constexpr int kBlades = 7;
    for (int i = 0; i < kBlades; ++i) {
        // Even steps round the circle, nudged by 0, 0.4 or 0.8 radians so the tuft doesn't look
        // regular.
        float turn = 6.2832f * float(i) / kBlades + 0.4f * float(i % 3);
        glm::vec3 out(std::sin(turn), 0, std::cos(turn));
        glm::vec3 side(out.z, 0, -out.x);
        float height = 0.38f + 0.07f * float(i % 4);
        glm::vec3 root = out * 0.04f;
        glm::vec3 tip = out * (0.16f + 0.04f * float(i % 2)) + glm::vec3(0, height, 0);
        glm::vec3 normal = glm::normalize(glm::vec3(0, 0.6f, 0) + out);
        // Taken before the three corners are added, so it is the index of the blade's first one.
        auto base = uint32_t(m.positions.size());
        for (glm::vec3 p : {root - side * 0.035f, root + side * 0.035f, tip}) {
            m.positions.push_back(p);
            m.normals.push_back(normal);
        }
        m.colors.insert(m.colors.end(), {look.base, look.base, look.tip});
        // The same corners in both windings, so culling back faces never hides a blade.
        m.indices.insert(m.indices.end(), {base, base + 2, base + 1, base, base + 1, base + 2});
    }
    m.RecalculateBounds();
    return m;
}

}  // namespace

void AddGrass(engine::GameObject& world, const WorldGround& ground, const Pond& water,
              const GrassLook& look) {
    engine::GameObject& field = AddAnchor(world, "Grass", {});
    auto& clutter = field.AddComponent<engine::GroundClutter>();
    clutter.mesh = std::make_shared<const engine::MeshData>(Tuft(look));
    clutter.material = SharedColor(engine::Color::white());
    clutter.size = look.size;
    // The builder's ground goes when the world is built; the tufts keep a copy of what they ask.
    auto kept = std::make_shared<const WorldGround>(ground);
    clutter.groundHeight = [kept](float x, float z) { return kept->Height(x, z); };
    Pond pond = water;
    float clear = look.trackClear;
    // Captured by value, as the function outlives this call and its references.
    clutter.grows = [kept, pond, clear](float x, float z) {
        return kept->TrackDistance(x, z) > clear &&
               glm::distance(glm::vec2(x, z), pond.centre) > pond.radius + 2;
    };
}

}  // namespace content
