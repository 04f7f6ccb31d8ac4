// Builds the library's collision shapes from the plain descriptions in Shapes.h.
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <glm/gtc/constants.hpp>

#include "platform/physics/GroundShape.h"
#include "platform/physics/WorldState.h"

namespace engine {

btVector3 ToBullet(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}
// Bullet takes w last and glm's constructor takes it first. Mixing up the order would still
// compile and turn bodies wrongly.
btQuaternion ToBullet(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}
glm::vec3 ToGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
glm::quat ToGlm(const btQuaternion& q) {
    return glm::quat(q.w(), q.x(), q.y(), q.z());
}

ShapeDesc ShapeDesc::Box(glm::vec3 halfExtents, glm::vec3 center, glm::quat rotation) {
    ShapeDesc d;
    d.kind = ShapeKind::Box;
    d.halfExtents = halfExtents;
    d.center = center;
    d.rotation = rotation;
    return d;
}

ShapeDesc ShapeDesc::Sphere(float radius, glm::vec3 center) {
    ShapeDesc d;
    d.kind = ShapeKind::Sphere;
    d.radius = radius;
    d.center = center;
    return d;
}

// The height is the whole length, round ends included, as Volume and MakePrimitive both take 2 *
// radius off it to get the straight part.
ShapeDesc ShapeDesc::Capsule(float radius, float height, glm::vec3 center, glm::quat rotation) {
    ShapeDesc d;
    d.kind = ShapeKind::Capsule;
    d.radius = radius;
    d.height = height;
    d.center = center;
    d.rotation = rotation;
    return d;
}

float ShapeDesc::Volume() const {
    const float pi = glm::pi<float>();
    switch (kind) {
        case ShapeKind::Box:
            return 8 * halfExtents.x * halfExtents.y * halfExtents.z;
        case ShapeKind::Sphere:
            return 4.f / 3.f * pi * radius * radius * radius;
        case ShapeKind::Capsule:
            return 4.f / 3.f * pi * radius * radius * radius +
                   pi * radius * radius * std::max(0.f, height - 2 * radius);
    }
    return 0;
}

BuiltShape::BuiltShape() = default;
BuiltShape::~BuiltShape() {
    root.reset();  // a compound refers to its children
}
BuiltShape::BuiltShape(BuiltShape&&) noexcept = default;
BuiltShape& BuiltShape::operator=(BuiltShape&&) noexcept = default;

namespace {

// Written as "greater than zero" so that NaN sizes fail as well. A capsule's height is not looked
// at, because a short one is clamped to a sphere later on.
bool Usable(const ShapeDesc& d) {
    switch (d.kind) {
        case ShapeKind::Box:
            return d.halfExtents.x > 0 && d.halfExtents.y > 0 && d.halfExtents.z > 0;
        case ShapeKind::Sphere:
        case ShapeKind::Capsule:
            return d.radius > 0;
    }
    return false;
}

std::unique_ptr<btCollisionShape> MakePrimitive(const ShapeDesc& d) {
    switch (d.kind) {
        case ShapeKind::Box: {
            auto box = std::make_unique<btBoxShape>(ToBullet(d.halfExtents));
            // The margin sits inside the box; keep it from swallowing a thin one.
            float smallest = std::min({d.halfExtents.x, d.halfExtents.y, d.halfExtents.z});
            // A smallest half extent of 0.1 gives a margin of 0.02; from 0.2 upwards it stays at
            // 0.04.
            box->setMargin(std::min(0.04f, smallest * 0.2f));
            return box;
        }
        case ShapeKind::Sphere:
            return std::make_unique<btSphereShape>(d.radius);
        case ShapeKind::Capsule:
            // Bullet wants the distance between the centres of the two round ends, not the full
            // height.
            return std::make_unique<btCapsuleShape>(d.radius, std::max(0.f, d.height - 2 * d.radius));
    }
    return nullptr;
}

// Weighs each centre by volume, as if all shapes had the same density: volume 1 at x = 0 and
// volume 3 at x = 4 balance at x = 3. Overlapping parts count twice. The list must not be empty,
// since the fallback divides by its size.
glm::vec3 Centroid(const std::vector<ShapeDesc>& shapes) {
    glm::vec3 sum(0), plain(0);
    float volume = 0;
    for (const auto& s : shapes) {
        sum += s.center * s.Volume();
        volume += s.Volume();
        plain += s.center;
    }
    // Very small shapes can have volumes that round to zero; the plain average of the centres then
    // stands in.
    return volume > 0 ? sum / volume : plain / float(shapes.size());
}

}  // namespace

BuiltShape BuildShapes(const std::vector<ShapeDesc>& shapes, const std::optional<glm::vec3>& centerOfMass) {
    BuiltShape built;
    // One unusable shape gives up the whole body, and the caller gets a result without a root.
    if (shapes.empty() || !std::all_of(shapes.begin(), shapes.end(), Usable)) return built;

    glm::vec3 com = centerOfMass ? *centerOfMass : Centroid(shapes);
    // Bullet takes a body's origin as its centre of mass, so the shapes are laid out round that
    // point and the offset records where it lies in the caller's coordinates.
    built.offset = com;
    const ShapeDesc& first = shapes.front();
    // One unrotated shape at the centre of mass needs no compound around it.
    if (shapes.size() == 1 && first.rotation == glm::quat(1, 0, 0, 0) && first.center == com) {
        built.root = MakePrimitive(first);
        return built;
    }
    // The false leaves out the compound's tree of child boxes; the count only reserves room.
    auto compound = std::make_unique<btCompoundShape>(false, int(shapes.size()));
    for (const auto& s : shapes) {
        built.children.push_back(MakePrimitive(s));
        btTransform local(ToBullet(glm::normalize(s.rotation)), ToBullet(s.center - com));
        // The compound keeps a bare pointer, so the children list must own the shape for as long
        // as the compound lives.
        compound->addChildShape(local, built.children.back().get());
    }
    built.root = std::move(compound);
    return built;
}

BuiltShape BuildHeightField(const HeightFieldDesc& d) {
    BuiltShape built;
    // Two samples a side make the smallest field, a single cell. The negated comparisons also turn
    // away NaN.
    if (d.columns < 2 || d.rows < 2 || d.heights.size() != std::size_t(d.columns) * std::size_t(d.rows) ||
        !(d.cellSize > 0) || !(d.maxHeight >= d.minHeight))
        return built;
    float minH = d.minHeight;
    float maxH = std::max(d.maxHeight, d.minHeight + 1e-3f);  // a flat field still needs a box
    // The shape gets a pointer into this copy, so the samples must be filled in and the array must
    // not be resized once the shape is made.
    built.heights.resize(d.heights.size());
    // Keeps each height within the range the shape is told about, since its box is built from minH
    // and maxH.
    std::transform(d.heights.begin(), d.heights.end(), built.heights.begin(),
                   [&](float h) { return std::clamp(h, minH, maxH); });

    auto field = std::make_unique<GroundShape>(d.columns, d.rows, built.heights.data(), minH, maxH);
    // Samples lie one unit apart until scaled; heights are already in world units. Five columns at
    // cellSize 2 span 8 units, from -4 to 4, and the offset's x of 4 brings the first column back
    // to 0.
    field->setLocalScaling(btVector3(d.cellSize, 1, d.cellSize));
    field->buildAccelerator();
    // The library centres the field on its box, heights included: sample (0, 0) sits at
    // minus half the grid, and height h at h - (min + max) / 2.
    built.offset = glm::vec3((d.columns - 1) * 0.5f * d.cellSize, (minH + maxH) * 0.5f,
                             (d.rows - 1) * 0.5f * d.cellSize);
    built.root = std::move(field);
    return built;
}

}  // namespace engine
