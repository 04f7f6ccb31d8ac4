/*
 * Turns spots along a closed track into the objects of a race course. SpotAlong gives a position
 * and a heading, and the Build functions pass such spots to Place, which puts an object there
 * facing along the course. Gates and the finish share one arch with a trigger box, while markers
 * and pickups get triggers of their own. The finish keeps one flag per gate, so BuildFinish needs
 * the number of gates that BuildGates was given.
 */
#include "content/race/RaceCourse.h"

#include <fmt/format.h>

#include <cmath>

#include "content/common/Parts.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "race/CheckCube.h"
#include "race/CheckPoint.h"
#include "race/CheckPoints.h"
#include "race/CheckpointTrigger.h"
#include "race/FinishTrigger.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;

namespace {

constexpr float kGateWidth = 13;  // world units between the posts: the track and its shoulders

// Gives the part a material of its own, because changing the shared one would alter every other
// part that uses it. Only the colour is carried over, white if there was no material. The part
// must have a MeshRenderer.
void Unlit(GameObject& part) {
    auto* r = part.GetComponent<engine::MeshRenderer>();
    auto m =
        std::make_shared<engine::Material>(r->sharedMaterial ? r->sharedMaterial->color : Color::white());
    m->unlit = true;  // reads from far off, in the shade of the trees too
    r->sharedMaterial = m;
}

// After the turn by yaw, the object's local z runs along the course and its local x across it; the
// parts added to it rely on that.
GameObject& Place(engine::Scene& scene, const std::string& name, const CourseSpot& s,
                  GameObject* parent = nullptr) {
    GameObject& o = scene.CreateObject(name, parent ? &parent->transform() : nullptr);
    o.transform().SetPosition(s.at);
    o.transform().SetEulerAngles({0, s.yaw, 0});
    return o;
}

// Two posts and a banner across the track, and the trigger the car drives through.
void BuildArch(GameObject& o, const Color& post, const Color& banner) {
    // The posts stand at x = -6.5 and 6.5. They are 5 high and centred at 2.5, so their feet are
    // on the ground.
    for (float x : {-kGateWidth / 2, kGateWidth / 2})
        AddPart(o, x < 0 ? "PostL" : "PostR", PrimitiveType::Cube, {x, 2.5f, 0}, {0.5f, 5, 0.5f}, post);
    Unlit(AddPart(o, "Banner", PrimitiveType::Cube, {0, 5.2f, 0}, {kGateWidth + 0.5f, 0.9f, 0.2f}, banner));
    auto& box = o.AddComponent<engine::BoxCollider>();
    box.isTrigger = true;
    box.center = {0, 2.5f, 0};
    // The trigger fills the opening between the posts. Its depth of 3 along the course keeps a
    // fast car inside it for longer than a thin sheet would.
    box.size = {kGateWidth, 5, 3};
}

}  // namespace

// The fraction counts points, not distance, so equal steps are equal lengths only on evenly spaced
// points. With 10 points, 0.25 gives 2.5, halfway from point 2 to point 3. The modulo closes the
// loop: 1.0 lands on the first point again, and the last point leads to the first. The fraction
// must not be negative, because it is cast to an unsigned index. An empty track gives a default
// spot.
CourseSpot SpotAlong(const std::vector<Vector3>& track, float fraction) {
    if (track.empty()) return {};
    const float at = fraction * static_cast<float>(track.size());
    const size_t i = static_cast<size_t>(std::floor(at)) % track.size();
    const Vector3 a = track[i], b = track[(i + 1) % track.size()];
    const float k = at - std::floor(at);
    CourseSpot s;
    s.at = a + (b - a) * k;
    // With x before z, yaw 0 points along +z and 90 along +x. The factor turns radians into
    // degrees, and a difference in height has no effect.
    s.yaw = std::atan2(b.x - a.x, b.z - a.z) * 57.29578f;
    return s;
}

void BuildGates(engine::Scene& scene, const std::vector<CourseSpot>& gates) {
    GameObject& course = scene.CreateObject("Gates");
    for (size_t i = 0; i < gates.size(); ++i) {
        GameObject& gate = Place(scene, fmt::format("Gate {}", i + 1), gates[i], &course);
        BuildArch(gate, {0.2f, 0.2f, 0.22f}, {0.1f, 0.55f, 0.95f});
        // Ids count from 0 although the names count from 1, so "Gate 1" has id 0.
        gate.AddComponent<CheckpointTrigger>().id = static_cast<int>(i);
    }
}

void BuildFinish(engine::Scene& scene, const CourseSpot& spot, int gates) {
    GameObject& finish = Place(scene, "Finish", spot);
    BuildArch(finish, {0.9f, 0.9f, 0.9f}, {0.95f, 0.95f, 0.95f});
    // The chequered line on the ground and on the banner.
    for (int k = 0; k < 13; ++k) {
        const Color c = k % 2 ? Color{0.05f, 0.05f, 0.05f} : Color{0.95f, 0.95f, 0.95f};
        // Thirteen tiles, each 1 wide and centred from -6 to 6, cover -6.5 to 6.5, which is
        // exactly kGateWidth. A new gate width needs a new tile count and start here.
        const float x = -6 + static_cast<float>(k);
        Unlit(
            AddPart(finish, fmt::format("Line {}", k), PrimitiveType::Cube, {x, 0.05f, 0}, {1, 0.1f, 1}, c));
        // The banner's near face is at z = -0.1, and these tiles reach from -0.145 to -0.095. They
        // stand just proud of it on the side the cars come from, so the two surfaces don't flicker
        // against each other.
        Unlit(AddPart(finish, fmt::format("Check {}", k), PrimitiveType::Cube, {x, 5.2f, -0.12f},
                      {1, 0.9f, 0.05f}, c));
    }
    finish.AddComponent<FinishTrigger>().checkpoint.assign(static_cast<size_t>(gates), false);
}

void BuildMarkers(engine::Scene& scene, const std::vector<CourseSpot>& spots) {
    GameObject& group = scene.CreateObject("CheckPoints");
    for (size_t i = 0; i < spots.size(); ++i) {
        GameObject& m = Place(scene, fmt::format("Marker {}", i + 1), spots[i], &group);
        Unlit(AddPart(m, "Ring", PrimitiveType::Cylinder, {0, 0.05f, 0}, {6, 0.05f, 6},
                      {1, 0.85f, 0.1f, 0.55f}));
        Unlit(AddPart(m, "Star", PrimitiveType::Sphere, {0, 1.6f, 0}, {0.9f, 0.9f, 0.9f}, {1, 0.85f, 0.1f}));
        auto& zone = m.AddComponent<engine::SphereCollider>();
        zone.isTrigger = true;
        // The centre is 1 above the ground, so at ground level the sphere reaches sqrt(3.2 * 3.2 -
        // 1), about 3.04, just past the edge of the 6 wide ring.
        zone.radius = 3.2f;
        zone.center = {0, 1, 0};
        m.AddComponent<CheckPoint>();
    }
}

void BuildPickups(engine::Scene& scene, const std::vector<CourseSpot>& spots) {
    GameObject& group = scene.CreateObject("Pickups");
    for (size_t i = 0; i < spots.size(); ++i) {
        CourseSpot s = spots[i];
        // Lifts the centre so that the 1.1 cube floats, with its underside at 1.3 - 0.55 = 0.75.
        // The spot is a copy, so the caller's list stays as it was.
        s.at = s.at + Vector3{0, 1.3f, 0};
        GameObject& cube = Place(scene, fmt::format("Pickup {}", i + 1), s, &group);
        cube.transform().SetLocalScale({1.1f, 1.1f, 1.1f});
        auto& r = cube.AddComponent<engine::MeshRenderer>();
        r.primitive = PrimitiveType::Cube;
        auto m = std::make_shared<engine::Material>(Color{0.2f, 1, 0.45f});
        m->unlit = true;
        r.sharedMaterial = m;
        auto& box = cube.AddComponent<engine::BoxCollider>();
        box.isTrigger = true;
        // Larger than the visible cube, so passing close to it is enough to enter the trigger.
        box.size = {2.5f, 2.5f, 2.5f};
        cube.AddComponent<CheckCube>();
    }
    // Added after the loop, when the cubes are already children of the group. The object that
    // BuildMarkers names "CheckPoints" does not get this component.
    group.AddComponent<CheckPoints>();
}

}  // namespace content
