#include "content/levels/WorldModels.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/Primitives.h"

namespace content {

namespace P = engine::Primitives;

namespace {

const glm::vec4 kBark{0.33f, 0.24f, 0.16f, 1};
const glm::vec4 kPaleBark{0.42f, 0.36f, 0.28f, 1};
constexpr float kRoundLod = 0.1f;  // below a tenth of the view's height a model is drawn coarse
constexpr float kGroveLod = 0.3f;  // a grove is large: coarse once nearer than its own size

glm::mat4 At(glm::vec3 p, glm::vec3 scale = glm::vec3(1), glm::vec3 euler = glm::vec3(0)) {
    glm::mat4 m = glm::translate(glm::mat4(1), p);
    m = glm::rotate(m, glm::radians(euler.y), {0, 1, 0});
    m = glm::rotate(m, glm::radians(euler.x), {1, 0, 0});
    m = glm::rotate(m, glm::radians(euler.z), {0, 0, 1});
    return glm::scale(m, scale);
}

void Add(engine::MeshData& into, engine::MeshData part, const glm::vec4& color, const glm::mat4& where) {
    part.SetColor(color);
    into.Append(part, where);
}

glm::vec4 Shade(const glm::vec4& c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

std::shared_ptr<const engine::MeshData> Share(engine::MeshData m) {
    m.uvs.clear();  // nothing on these is textured
    m.RecalculateBounds();
    return std::make_shared<const engine::MeshData>(std::move(m));
}

// Moves every vertex out or in by a smooth function of where it is, so the copies of a
// vertex on a sphere's seam move together and the stone stays closed.
void Lump(engine::MeshData& m, int variant, float amount) {
    float a = 1.7f + variant * 2.3f, b = 0.4f + variant * 1.1f;
    for (glm::vec3& p : m.positions) {
        float k = 1 + amount * (std::sin(p.x * 5.1f + a) * std::sin(p.z * 4.3f + b) +
                                0.6f * std::sin(p.y * 6.7f + a + b) * std::cos(p.x * 3.9f - b));
        p *= k;
    }
    m.RecalculateNormals();
}

// A cone with no floor, for far stand-ins whose underside nobody sees.
engine::MeshData Spike(float radius, float height, int segments) {
    engine::MeshData m = P::Cone(radius, height, segments);
    m.indices.resize(size_t(segments) * 3);  // the side comes first, then the base
    return m;
}

// A pine of tiered cones, `h` to the tip; its trunk reaches under the ground so a tree on a
// slope shows no gap.
engine::MeshData PineMesh(float h, float wide, bool coarse) {
    const glm::vec4 needles{0.11f, 0.27f, 0.14f, 1};
    engine::MeshData m;
    if (coarse) {
        Add(m, Spike(wide, h * 0.9f, 5), Shade(needles, 0.95f), At({0, h * 0.1f + h * 0.45f, 0}));
        return m;
    }
    Add(m, P::Cylinder(0.28f, h * 0.2f + 2.5f, 6), kBark, At({0, (h * 0.2f - 2.5f) / 2, 0}));
    constexpr int kTiers = 4;
    for (int i = 0; i < kTiers; ++i) {
        float t = float(i) / kTiers;
        float r = wide * (1 - 0.7f * t);
        float tier = h * 0.36f * (1 - 0.35f * t);
        float base = h * (0.18f + 0.19f * float(i));
        Add(m, P::Cone(r, tier, 8), Shade(needles, 0.9f + 0.12f * float(i)), At({0, base + tier / 2, 0}));
    }
    return m;
}

// A trunk `trunk` high under a crown of three overlapping blobs.
engine::MeshData BroadleafMesh(float trunk, const glm::vec4& leaves, bool coarse) {
    engine::MeshData m;
    Add(m, P::Cylinder(0.32f, trunk + 3.3f, coarse ? 4 : 6), kBark, At({0, (trunk - 2.5f + 0.8f) / 2, 0}));
    if (coarse) {
        Add(m, P::Sphere(3.0f, 6, 4), leaves, At({0, trunk + 2.3f, 0}, {1, 0.9f, 1}));
        return m;
    }
    Add(m, P::Sphere(2.6f, 8, 6), leaves, At({0, trunk + 2.0f, 0}, {1, 0.85f, 1}));
    Add(m, P::Sphere(1.9f, 7, 5), Shade(leaves, 1.1f), At({1.3f, trunk + 2.9f, 0.6f}));
    Add(m, P::Sphere(1.8f, 7, 5), Shade(leaves, 0.9f), At({-1.1f, trunk + 2.6f, -0.9f}));
    return m;
}

const glm::vec4 kOak{0.22f, 0.40f, 0.15f, 1}, kBirch{0.30f, 0.44f, 0.16f, 1};

WorldModel::Box Trunk(glm::vec2 at, float height) {
    return {{at.x, height / 2, at.y}, {0.7f, height, 0.7f}};
}

// Three balls up a pine's cone of tiers, `h` to the tip, `wide` its lowest tier's radius.
void PineCrown(std::vector<glm::vec4>& into, glm::vec2 at, float h, float wide) {
    into.push_back({at.x, h * 0.36f, at.y, wide * 0.8f});
    into.push_back({at.x, h * 0.58f, at.y, wide * 0.55f});
    into.push_back({at.x, h * 0.78f, at.y, wide * 0.35f});
}

void BroadleafCrown(std::vector<glm::vec4>& into, glm::vec2 at, float trunk) {
    into.push_back({at.x, trunk + 2.0f, at.y, 2.5f});
    into.push_back({at.x + 1.3f, trunk + 2.9f, at.y + 0.6f, 1.8f});
    into.push_back({at.x - 1.1f, trunk + 2.6f, at.y - 0.9f, 1.7f});
}

}  // namespace

WorldModel PineTree(int variant) {
    float h = variant == 0 ? 12 : 9;          // to the tip
    float wide = variant == 0 ? 2.7f : 2.3f;  // lowest tier's radius
    WorldModel m;
    m.mesh = Share(PineMesh(h, wide, false));
    m.lods = {{Share(PineMesh(h, wide, true)), kRoundLod}};
    m.solids = {Trunk({0, 0}, 3)};
    PineCrown(m.crowns, {0, 0}, h, wide);
    m.footprint = wide * 0.8f;
    m.shade = wide * 1.1f;
    return m;
}

WorldModel Grove(int variant) {
    // Trees on a sunflower spiral keep an even spacing, wide enough to walk between.
    constexpr int kTrees = 8;
    constexpr float kSpacing = 4.2f;  // world units; the n-th tree stands kSpacing * sqrt(n) out
    engine::MeshData full, coarse;
    WorldModel m;
    for (int i = 0; i < kTrees; ++i) {
        float a = float(i) * 2.39996f + float(variant) * 1.3f;
        glm::vec2 at = kSpacing * std::sqrt(float(i) + 0.5f) * glm::vec2(std::cos(a), std::sin(a));
        float h = 11 + 7 * (0.5f + 0.5f * std::sin(float(i) * 2.1f + float(variant) * 3.7f));
        glm::mat4 where = At({at.x, 0, at.y}, glm::vec3(1), {0, float(i) * 47.0f, 0});
        if (variant == 1 && i % 4 == 3) {
            BroadleafCrown(m.crowns, at, h * 0.3f);
            full.Append(BroadleafMesh(h * 0.3f, kOak, false), where);
            coarse.Append(BroadleafMesh(h * 0.3f, kOak, true), where);
        } else {
            PineCrown(m.crowns, at, h, h * 0.23f);
            full.Append(PineMesh(h, h * 0.23f, false), where);
            coarse.Append(PineMesh(h, h * 0.23f, true), where);
        }
        m.solids.push_back(Trunk(at, 3));
    }
    m.mesh = Share(std::move(full));
    m.lods = {{Share(std::move(coarse)), kGroveLod}};
    m.footprint = kSpacing * std::sqrt(float(kTrees)) + 1.5f;
    m.settle = 3;
    m.shade = m.footprint + 2;
    return m;
}

WorldModel BroadleafTree(int variant) {
    float trunk = variant == 0 ? 3.6f : 2.8f;
    const glm::vec4& leaves = variant == 0 ? kOak : kBirch;
    WorldModel m;
    m.mesh = Share(BroadleafMesh(trunk, leaves, false));
    m.lods = {{Share(BroadleafMesh(trunk, leaves, true)), kRoundLod}};
    m.solids = {Trunk({0, 0}, trunk)};
    BroadleafCrown(m.crowns, {0, 0}, trunk);
    m.footprint = 3;
    m.shade = 3.5f;
    return m;
}

WorldModel AcaciaTree(int variant) {
    float trunk = variant == 0 ? 4.2f : 3.4f;
    float crown = variant == 0 ? 5.0f : 4.0f;  // radius of the flat top
    const glm::vec4 leaves{0.36f, 0.43f, 0.18f, 1};
    engine::MeshData full;
    // A leaning trunk that forks into two limbs under the crown.
    Add(full, P::Cylinder(0.22f, trunk, 6), kPaleBark, At({0.25f, trunk / 2, 0}, glm::vec3(1), {0, 0, -7}));
    Add(full, P::Cylinder(0.13f, 2.6f, 5), kPaleBark,
        At({1.1f, trunk + 0.6f, 0.2f}, glm::vec3(1), {10, 0, -40}));
    Add(full, P::Cylinder(0.12f, 2.4f, 5), kPaleBark,
        At({-0.3f, trunk + 0.5f, -0.4f}, glm::vec3(1), {-25, 0, 30}));
    float top = trunk + 1.4f;
    Add(full, P::Cylinder(crown, 0.7f, 12), Shade(leaves, 0.85f), At({0.3f, top, 0}));
    Add(full, P::Sphere(crown * 0.95f, 12, 4), leaves, At({0.3f, top + 0.35f, 0}, {1, 0.18f, 1}));
    engine::MeshData coarse;
    Add(coarse, P::Cylinder(0.25f, trunk + 1, 4), kPaleBark, At({0.25f, (trunk + 1) / 2, 0}));
    Add(coarse, P::Cylinder(crown, 0.9f, 7), leaves, At({0.3f, top + 0.1f, 0}));
    WorldModel m;
    m.mesh = Share(std::move(full));
    m.lods = {{Share(std::move(coarse)), kRoundLod}};
    m.solids = {Trunk({0.25f, 0}, trunk)};
    // The flat top as a ring of balls round one in the middle.
    m.crowns.push_back({0.3f, top + 0.2f, 0, crown * 0.4f});
    for (int i = 0; i < 6; ++i) {
        float a = 1.0472f * float(i);
        m.crowns.push_back(
            {0.3f + crown * 0.62f * std::cos(a), top + 0.2f, crown * 0.62f * std::sin(a), crown * 0.38f});
    }
    m.footprint = crown * 0.7f;
    m.shade = crown * 1.1f;
    return m;
}

WorldModel Bush(const glm::vec4& leaves) {
    engine::MeshData full;
    Add(full, P::Sphere(1.0f, 7, 5), leaves, At({0, 0.55f, 0}, {1.2f, 0.8f, 1.1f}));
    Add(full, P::Sphere(0.75f, 6, 4), Shade(leaves, 1.12f), At({0.8f, 0.45f, 0.3f}, {1, 0.8f, 1}));
    Add(full, P::Sphere(0.7f, 6, 4), Shade(leaves, 0.88f), At({-0.6f, 0.4f, -0.5f}, {1, 0.8f, 1}));
    engine::MeshData coarse;
    Add(coarse, P::Sphere(1.2f, 5, 3), leaves, At({0.1f, 0.5f, 0}, {1.3f, 0.7f, 1.1f}));
    WorldModel m;
    m.mesh = Share(std::move(full));
    m.lods = {{Share(std::move(coarse)), kRoundLod}};
    m.footprint = 1.5f;  // the car drives through a bush
    return m;
}

WorldModel GrassPatch(const glm::vec4& straw) {
    // Tufts of five blades fanning out, close together on a sunflower spiral; the far
    // stand-in keeps every third tuft.
    constexpr int kTufts = 10;
    engine::MeshData full, coarse;
    for (int i = 0; i < kTufts; ++i) {
        float a = float(i) * 2.39996f;
        glm::vec2 at = 1.0f * std::sqrt(float(i) + 0.5f) * glm::vec2(std::cos(a), std::sin(a));
        float h = 1.0f + 0.5f * (0.5f + 0.5f * std::sin(float(i) * 1.7f));
        for (int b = 0; b < 5; ++b) {
            glm::vec4 color = Shade(straw, 0.86f + 0.06f * float(b));
            glm::mat4 where =
                At({at.x, h * 0.42f, at.y}, glm::vec3(1), {24, float(i) * 53.0f + float(b) * 72.0f, 0});
            Add(full, Spike(0.22f, h, 3), color, where);
            if (i % 3 == 0) Add(coarse, Spike(0.35f, h, 3), color, where);
        }
    }
    WorldModel m;
    m.mesh = Share(std::move(full));
    m.lods = {{Share(std::move(coarse)), kRoundLod}};
    m.footprint = 4;
    m.settle = 1;
    return m;
}

WorldModel TermiteMound() {
    const glm::vec4 earth{0.54f, 0.34f, 0.23f, 1};
    engine::MeshData full;
    Add(full, P::Cone(1.1f, 3.4f, 7), earth, At({0, 1.6f, 0}));
    Add(full, P::Cone(0.55f, 2.0f, 6), Shade(earth, 0.92f), At({0.6f, 0.9f, 0.3f}));
    Add(full, P::Sphere(1.3f, 7, 4), Shade(earth, 0.95f), At({0, 0.1f, 0}, {1, 0.45f, 1}));
    engine::MeshData coarse;
    Add(coarse, P::Cone(1.2f, 3.6f, 5), earth, At({0, 1.7f, 0}));
    WorldModel m;
    m.mesh = Share(std::move(full));
    m.lods = {{Share(std::move(coarse)), kRoundLod}};
    m.solids = {{{0, 1.2f, 0}, {1.6f, 2.4f, 1.6f}}};
    m.footprint = 1.8f;
    return m;
}

WorldModel Boulder(int variant, const glm::vec4& stone, bool mossy) {
    auto build = [&](int segments, int rings) {
        engine::MeshData m = P::Sphere(1, segments, rings);
        Lump(m, variant, 0.16f);
        // Squat, with a quarter of it under the ground.
        for (glm::vec3& p : m.positions)
            p = {p.x * 1.2f, p.y * 0.7f + 0.45f, p.z};
        m.RecalculateNormals();
        m.colors.resize(m.positions.size());
        for (size_t i = 0; i < m.positions.size(); ++i) {
            float up = m.normals[i].y;
            glm::vec4 c = Shade(stone, 0.9f + 0.15f * up);
            if (mossy && up > 0.55f) c = glm::mix(c, glm::vec4{0.26f, 0.36f, 0.17f, 1}, (up - 0.55f) * 1.8f);
            m.colors[i] = c;
        }
        return m;
    };
    WorldModel m;
    m.mesh = Share(build(9, 6));
    m.lods = {{Share(build(6, 4)), kRoundLod}};
    m.solids = {{{0, 0.55f, 0}, {2.0f, 1.1f, 1.7f}}};
    m.footprint = 1.4f;
    return m;
}

engine::MeshData WaterDisc(float radius, int segments) {
    engine::MeshData m;
    m.positions.push_back({0, 0, 0});
    m.normals.push_back({0, 1, 0});
    for (int i = 0; i < segments; ++i) {
        float a = 6.2831853f * float(i) / float(segments);
        m.positions.push_back({std::cos(a) * radius, 0, std::sin(a) * radius});
        m.normals.push_back({0, 1, 0});
    }
    for (int i = 0; i < segments; ++i) {
        // The angle runs from +X towards +Z, anticlockwise seen from above: centre, next, this
        // is clockwise.
        uint32_t a = uint32_t(i + 1), b = uint32_t((i + 1) % segments + 1);
        m.indices.insert(m.indices.end(), {0u, b, a});
    }
    m.RecalculateBounds();
    return m;
}

}  // namespace content
