/*
 * Builds a human figure from primitives on a tree of named hinges, lays a rifle in its hands and
 * gives it the rules to walk, run and breathe. `BuildHunterModel` comes first, because the other
 * functions look up or move its parts by path, such as "Body/Torso" or "LegL/Knee". The arms are
 * bent once, while building, to reach two fixed points, and the rifle is laid along the line
 * between the same two. All jacket parts share one material and all trouser parts another, so
 * recolouring a figure means changing two colours.
 */
#include "content/characters/HunterModel.h"

#include <algorithm>
#include <cmath>

#include "content/common/Parts.h"
#include "platform/animation/PoseRig.h"
#include "platform/animation/StrideAnimator.h"
#include "platform/physics/WaterVolume.h"
#include "platform/render/PuffTrail.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Quaternion;
using engine::Vector3;

namespace {

constexpr float kHip = 0.94f;                 // height of the hips' hinge above the feet
// Both lengths place the arm's parts and also feed the solving in `ReachFor`, so a change here
// keeps the two in step.
constexpr float kUpperArm = 0.29f;            // shoulder to elbow
constexpr float kForearm = 0.29f;             // elbow to the middle of the hand
// Measured from the hips' hinge, so this point is 0.94 + 0.30 = 1.24 above the feet. The hands and
// the rifle both use these two points, so moving one moves the hold and the gun together.
const Vector3 kGrip{0.13f, 0.30f, 0.22f};     // the right hand on the rifle's grip, from "Body"
const Vector3 kForeEnd{0.05f, 0.35f, 0.47f};  // the left hand under the fore-end, from "Body"

// A darker or lighter tone of a colour, still opaque.
Color Shade(const Color& c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

// A part drawn with a shared material (the clothes), so one colour change recolours them all.
GameObject& Clothed(GameObject& parent, const std::string& name, PrimitiveType shape, const Vector3& pos,
                    const Vector3& scale, const std::shared_ptr<engine::Material>& cloth) {
    GameObject& o = AddPart(parent, name, shape, pos, scale, cloth->color);
    // Replaces the material `AddPart` gave the part. The renderer is used unchecked, so the part
    // must be one that is drawn.
    o.GetComponent<engine::MeshRenderer>()->sharedMaterial = cloth;
    return o;
}

// Turns the shoulder and the elbow so the hand reaches `hand` (both in "Body" space), the
// elbow bending down and out to the arm's own side.
void ReachFor(GameObject& shoulder, GameObject& elbow, const Vector3& hand, float side) {
    // The shoulder's local position counts as "Body" space, which holds only while the shoulder
    // hangs directly from "Body".
    Vector3 s = shoulder.transform().localPosition();
    Vector3 d = hand - s;
    float a = kUpperArm, b = kForearm;
    // Keeps the triangle of upper arm, forearm and reach possible and its shortest side above
    // zero: with both bones 0.29 long, from 0.01 to 0.579. The left hand's point lies about 0.592
    // from its shoulder, so that arm is solved at 0.579, nearly straight.
    float len = std::clamp(d.magnitude(), std::abs(a - b) + 0.01f, a + b - 0.001f);
    Vector3 dir = d.normalized();
    // Law of cosines for the angle between the upper arm and the line to the hand. For the right
    // hand the reach is about 0.364, the cosine 0.627 and the angle about 51 degrees. The inner
    // clamp keeps rounding from pushing `acos` out of its range.
    float atShoulder = std::acos(std::clamp((a * a + len * len - b * b) / (2 * a * len), -1.0f, 1.0f));
    // The way the elbow bends: outwards, down and a little back, with the part along the reach
    // removed so it stands square to it.
    Vector3 pole = Vector3::ProjectOnPlane({side, -1, -0.4f}, dir).normalized();
    Vector3 upper = dir * std::cos(atShoulder) + pole * std::sin(atShoulder);
    Vector3 e = s + upper * a;
    // Aimed at the real point, not the clamped one, so a hand that cannot reach still points the
    // right way and stops just short.
    Vector3 fore = (hand - e).normalized();
    // The arm's parts are laid out hanging down from the hinge, so turns are measured from
    // straight down.
    Quaternion shoulderTurn = Quaternion::FromToRotation(Vector3::down(), upper);
    shoulder.transform().SetLocalRotation(shoulderTurn);
    // The elbow is a child of the shoulder and inherits its turn. Taking that turn out first
    // leaves the forearm pointing along `fore` in "Body" space.
    elbow.transform().SetLocalRotation(Quaternion::Inverse(shoulderTurn) *
                                       Quaternion::FromToRotation(Vector3::down(), fore));
}

// `side` is -1 for left and 1 for right; it mirrors the position, picks the name and sends the
// elbow outwards.
void BuildArm(GameObject& body, float side, const std::shared_ptr<engine::Material>& jacket,
              const Color& skin) {
    const char* name = side < 0 ? "ArmL" : "ArmR";
    GameObject& shoulder = AddAnchor(body, name, {0.235f * side, 0.57f, 0});
    Clothed(shoulder, "Sleeve", PrimitiveType::Capsule, {0, -kUpperArm / 2, 0}, {0.125f, 0.17f, 0.125f},
            jacket);
    GameObject& elbow = AddAnchor(shoulder, "Elbow", {0, -kUpperArm, 0});
    Clothed(elbow, "Cuff", PrimitiveType::Capsule, {0, -kForearm * 0.45f, 0}, {0.105f, 0.15f, 0.105f},
            jacket);
    AddPart(elbow, "Hand", PrimitiveType::Sphere, {0, -kForearm, 0}, {0.085f, 0.11f, 0.095f}, skin);
    // Comes last, as it turns the finished hinges. The hands take this pose whether or not a rifle
    // is added later.
    ReachFor(shoulder, elbow, side < 0 ? kForeEnd : kGrip, side);
}

// The leg hangs from the root and not from "Body", so the body can bob, lean and turn without
// dragging the feet along.
void BuildLeg(GameObject& root, float side, const std::shared_ptr<engine::Material>& trousers,
              const Color& boots) {
    GameObject& hip = AddAnchor(root, side < 0 ? "LegL" : "LegR", {0.105f * side, kHip, 0});
    Clothed(hip, "Thigh", PrimitiveType::Capsule, {0, -0.23f, 0}, {0.165f, 0.26f, 0.175f}, trousers);
    // The knees stand a little bent, so a stride can swing them both ways.
    GameObject& knee = AddAnchor(hip, "Knee", {0, -0.46f, 0}, {10, 0, 0});
    Clothed(knee, "Shin", PrimitiveType::Capsule, {0, -0.21f, 0}, {0.135f, 0.24f, 0.145f}, trousers);
    // Turned back by the knee's 10 degrees, so the sole is level when he stands.
    AddPart(knee, "Boot", PrimitiveType::Cube, {0, -0.44f, 0.045f}, {0.14f, 0.11f, 0.27f}, boots,
            {-10, 0, 0});
}

// Everything above the neck hangs from the "Head" hinge, so one turn there carries face, hair and
// cap.
void BuildHead(GameObject& body, const Color& skin) {
    const Color hair{0.25f, 0.17f, 0.1f}, cap{0.55f, 0.35f, 0.1f};
    AddPart(body, "Neck", PrimitiveType::Cylinder, {0, 0.66f, 0.01f}, {0.1f, 0.06f, 0.1f}, skin);
    GameObject& head = AddAnchor(body, "Head", {0, 0.72f, 0.01f});
    AddPart(head, "Skull", PrimitiveType::Sphere, {0, 0.11f, 0}, {0.19f, 0.23f, 0.21f}, skin);
    AddPart(head, "Jaw", PrimitiveType::Sphere, {0, 0.05f, 0.025f}, {0.15f, 0.12f, 0.16f}, skin);
    AddPart(head, "Nose", PrimitiveType::Cube, {0, 0.1f, 0.105f}, {0.03f, 0.05f, 0.035f}, Shade(skin, 0.95f));
    for (float x : {-1.0f, 1.0f})
        AddPart(head, x < 0 ? "EarL" : "EarR", PrimitiveType::Sphere, {0.095f * x, 0.11f, 0},
                {0.03f, 0.06f, 0.045f}, Shade(skin, 0.92f));
    AddPart(head, "Hair", PrimitiveType::Sphere, {0, 0.15f, -0.012f}, {0.2f, 0.19f, 0.215f}, hair);
    // These anchors draw nothing themselves; they mark places on the face and move with the head.
    AddAnchor(head, "GlassesPoint", {0, 0.125f, 0.1f});
    AddAnchor(head, "BeardPoint", {0, 0.02f, 0.08f});
    GameObject& hat = AddAnchor(head, "HatPoint", {0, 0.2f, 0});
    // Crown and peak sit under an anchor of their own, so the cap can be handled as one object
    // apart from "HatPoint".
    GameObject& capRoot = AddAnchor(hat, "Cap", {});
    AddPart(capRoot, "Crown", PrimitiveType::Sphere, {0, 0.01f, 0}, {0.215f, 0.11f, 0.23f}, cap);
    AddPart(capRoot, "Peak", PrimitiveType::Cube, {0, -0.02f, 0.12f}, {0.17f, 0.015f, 0.1f}, Shade(cap, 0.9f),
            {-8, 0, 0});
}

// One builder for both gaits: hip swing, knee swing and lean are in degrees, the bob in world
// units. The motions are offsets on top of the built pose, so the bent knees and the hold on the
// rifle stay.
engine::PoseRule Stride(float hipSwing, float kneeSwing, float bob, float lean) {
    using engine::PoseChannel;
    using engine::PoseShape;
    engine::PoseRule r;
    auto add = [&](const char* part, PoseChannel c, PoseShape s, float amount, float cycles, float phase) {
        engine::PoseMotion m;
        m.part = part;
        m.channel = c;
        m.shape = s;
        m.amount = amount;
        m.cycles = cycles;
        m.phase = phase;
        // Matters for the lean, the only ramp here: it is reached almost at once and then held,
        // instead of creeping in over the cycle.
        m.rampEnd = 0.001f;
        r.motions.push_back(m);
    };
    // A leg swings forward (negative turn) while the other goes back; each knee bends most as
    // its foot comes through.
    add("LegL", PoseChannel::TurnX, PoseShape::Swing, hipSwing, 1, 0);
    // Half a cycle behind the left leg, so one is forward while the other is back.
    add("LegR", PoseChannel::TurnX, PoseShape::Swing, hipSwing, 1, 0.5f);
    add("LegL/Knee", PoseChannel::TurnX, PoseShape::Swing, kneeSwing, 1, 0.25f);
    // Each knee is a quarter cycle off its own hip: 0.25 against 0 on the left, 0.75 against 0.5
    // on the right. Change them in pairs or he limps.
    add("LegR/Knee", PoseChannel::TurnX, PoseShape::Swing, kneeSwing, 1, 0.75f);
    // Two cycles to the legs' one, because the body rises once for each step and a stride has two.
    add("Body", PoseChannel::MoveY, PoseShape::Swing, bob, 2, 0.25f);
    add("Body", PoseChannel::TurnY, PoseShape::Swing, hipSwing * 0.15f, 1, 0);
    add("Body", PoseChannel::TurnX, PoseShape::Ramp, lean, 1, 0);
    // The rifle is in both hands: the arms ride the stride with a small swing of the elbows.
    add("Body/ArmL/Elbow", PoseChannel::TurnX, PoseShape::Swing, hipSwing * 0.2f, 2, 0);
    // Both elbows share amount and phase, so the hands move together on the rifle. A hip swing of
    // 26 gives 5.2 degrees.
    add("Body/ArmR/Elbow", PoseChannel::TurnX, PoseShape::Swing, hipSwing * 0.2f, 2, 0);
    // The head inherits the body's turn and takes most of it back: at a hip swing of 26 the body
    // turns 3.9 degrees and the head -3.12, leaving 0.78, so he keeps looking ahead.
    add("Body/Head", PoseChannel::TurnY, PoseShape::Swing, -hipSwing * 0.12f, 1, 0);
    return r;
}

}  // namespace

// The root's origin is at his feet. The result holds the same materials the parts are drawn with,
// so a colour set through it shows at once.
HunterClothes BuildHunterModel(GameObject& root, const Color& jacket) {
    const Color skin{0.86f, 0.68f, 0.55f}, boots{0.2f, 0.13f, 0.08f};
    // New materials on each call, so recolouring one figure leaves the others as they are.
    HunterClothes clothes{std::make_shared<engine::Material>(jacket),
                          std::make_shared<engine::Material>(Color{0.3f, 0.27f, 0.2f})};
    for (float side : {-1.0f, 1.0f})
        BuildLeg(root, side, clothes.trousers, boots);
    // At the same height as the leg hinges, so the torso leans about the line the legs swing from.
    GameObject& body = AddAnchor(root, "Body", {0, kHip, 0});
    Clothed(body, "Hips", PrimitiveType::Sphere, {0, 0.03f, 0}, {0.36f, 0.2f, 0.24f}, clothes.trousers);
    Clothed(body, "Torso", PrimitiveType::Cylinder, {0, 0.3f, 0}, {0.38f, 0.26f, 0.24f}, clothes.jacket);
    Clothed(body, "Chest", PrimitiveType::Sphere, {0, 0.5f, 0.005f}, {0.44f, 0.2f, 0.26f}, clothes.jacket);
    Clothed(body, "Collar", PrimitiveType::Cylinder, {0, 0.62f, 0}, {0.16f, 0.03f, 0.15f}, clothes.jacket);
    AddPart(body, "Belt", PrimitiveType::Cylinder, {0, 0.09f, 0}, {0.37f, 0.03f, 0.235f},
            {0.22f, 0.15f, 0.08f});
    for (float side : {-1.0f, 1.0f})
        BuildArm(body, side, clothes.jacket, skin);
    BuildHead(body, skin);
    return clothes;
}

// Needs a figure that already has a "Body" child, since the lookup is used without a check.
GameObject& AddHunterRifle(GameObject& figure) {
    const Color wood{0.42f, 0.24f, 0.1f}, steel{0.16f, 0.16f, 0.17f}, glass{0.08f, 0.09f, 0.1f};
    GameObject& body = figure.transform().Find("Body")->gameObject();
    // Laid from the grip towards the fore-end, so it lies in both hands.
    Vector3 along = (kForeEnd - kGrip).normalized();
    // The rifle's origin is the grip and its +Z runs towards the muzzle, so the parts below are
    // placed along that line.
    GameObject& rifle = AddAnchor(body, "Rifle", kGrip);
    rifle.transform().SetLocalRotation(Quaternion::LookRotation(along));
    AddPart(rifle, "Stock", PrimitiveType::Cube, {0, -0.03f, -0.2f}, {0.045f, 0.09f, 0.3f}, wood, {-6, 0, 0});
    AddPart(rifle, "Butt", PrimitiveType::Cube, {0, -0.045f, -0.36f}, {0.05f, 0.13f, 0.04f},
            Shade(wood, 0.7f));
    AddPart(rifle, "Receiver", PrimitiveType::Cube, {0, 0.02f, 0.06f}, {0.05f, 0.06f, 0.2f}, steel);
    // The left hand's point is about 0.267 along the rifle, inside this piece, which runs from
    // 0.15 to 0.45.
    AddPart(rifle, "ForeEnd", PrimitiveType::Cube, {0, 0, 0.3f}, {0.045f, 0.05f, 0.3f}, wood);
    // Cylinders stand upright, so the barrel, scope and lens are turned 90 degrees to lie along
    // the rifle.
    AddPart(rifle, "Barrel", PrimitiveType::Cylinder, {0, 0.03f, 0.5f}, {0.022f, 0.3f, 0.022f}, steel,
            {90, 0, 0});
    AddPart(rifle, "Scope", PrimitiveType::Cylinder, {0, 0.085f, 0.08f}, {0.04f, 0.13f, 0.04f}, steel,
            {90, 0, 0});
    AddPart(rifle, "Lens", PrimitiveType::Cylinder, {0, 0.085f, 0.215f}, {0.05f, 0.01f, 0.05f}, glass,
            {90, 0, 0});
    // The flash at the muzzle, shown only as a shot goes off: a hot core and a star of tongues.
    GameObject& muzzle = AddAnchor(rifle, "Muzzle", {0, 0.03f, 0.82f});
    // Core and tongues hang under this one anchor, so the whole flash can be shown or hidden
    // through a single object.
    GameObject& flash = AddAnchor(muzzle, "Flash", {});
    auto fire = std::make_shared<engine::Material>(Color{1, 0.86f, 0.45f, 1});
    // Unlit, so the flash keeps its brightness in shade and at dusk.
    fire->unlit = true;
    auto glowing = [&](GameObject& part) {
        auto* r = part.GetComponent<engine::MeshRenderer>();
        r->sharedMaterial = fire;
        r->castShadows = false;
    };
    glowing(AddPart(flash, "Core", PrimitiveType::Sphere, {0, 0, 0.08f}, {0.09f, 0.09f, 0.2f}, fire->color));
    // Turns of 45, 135, 225 and 315 degrees make a diagonal cross.
    for (int i = 0; i < 4; ++i)
        glowing(AddPart(flash, "Tongue", PrimitiveType::Cone, {0, 0, 0.06f}, {0.05f, 0.2f, 0.02f},
                        fire->color, {90, 0, 45.0f + 90.0f * float(i)}));
    return rifle;
}

// One part stands for each garment, as all pieces of it share a material. If the part or its
// renderer is missing, that field stays as `HunterClothes` starts it. Renaming "Torso" or "Thigh"
// breaks the lookup.
HunterClothes FindHunterClothes(GameObject& figure) {
    HunterClothes c;
    if (engine::Transform* t = figure.transform().Find("Body/Torso"))
        if (auto* r = t->gameObject().GetComponent<engine::MeshRenderer>()) c.jacket = r->sharedMaterial;
    if (engine::Transform* t = figure.transform().Find("LegL/Thigh"))
        if (auto* r = t->gameObject().GetComponent<engine::MeshRenderer>()) c.trousers = r->sharedMaterial;
    return c;
}

// Meant to run once per figure: each call adds another rig, animator, splash trail and pair of
// anchors.
void AddHunterStride(GameObject& figure) {
    auto& rig = figure.AddComponent<engine::PoseRig>();
    rig.rules["Walk"] = Stride(26, 14, 0.025f, 3);
    rig.rules["Run"] = Stride(42, 30, 0.05f, 10);
    rig.rules["Idle"] = engine::PoseRules::Breathe("Body", 0.008f);
    figure.AddComponent<engine::StrideAnimator>();
    // Small splashes round his boots while he wades.
    auto& splash = figure.AddComponent<engine::PuffTrail>();
    splash.color = {0.88f, 0.93f, 0.97f, 0.6f};
    splash.minSpeed = 0.6f;
    splash.fullSpeed = 5;
    splash.rate = 7;
    splash.life = 0.5f;
    splash.startSize = 0.2f;
    splash.endSize = 1.0f;
    splash.rise = 0.5f;
    splash.poolSize = 16;
    // The anchors hang from the figure, not the legs, so the splashes do not swing with the
    // stride. The trail keeps bare pointers to them, so they must stay as long as it does.
    for (float x : {-0.12f, 0.12f})
        splash.emitters.push_back(
            &AddAnchor(figure, x < 0 ? "SplashL" : "SplashR", {x, 0.05f, 0.1f}).transform());
    // Gives no point on dry land or at zero depth, so nothing is emitted there. In water the point
    // is lifted by the depth: at height 0.05 with 0.3 of water above, it lands at 0.35.
    splash.emitAt = [](const engine::Vector3& at) -> std::optional<engine::Vector3> {
        std::optional<float> depth = engine::WaterVolume::DepthAt(at);
        if (!depth || *depth <= 0) return std::nullopt;
        return at + engine::Vector3{0, *depth, 0};  // on the surface round his legs
    };
}

}  // namespace content
