// The walking hunter: moving with the axes relative to its facing, looking with a drag, a
// camera that keeps out of walls, and the rifle's shots.
#include "PackageFixture.h"
#include "platform/packages/character/CharacterInput.h"
#include "platform/packages/character/CharacterLook.h"
#include "platform/packages/character/CharacterMotor.h"
#include "platform/packages/character/HitInfo.h"
#include "platform/packages/character/Rifle.h"
#include "platform/physics/SphereCollider.h"

namespace package_test {
namespace {

// Takes hits: keeps each one's damage and point.
class Target : public Behaviour {
public:
    std::vector<HitInfo> hits;
    void OnHit(HitInfo hit) { hits.push_back(hit); }
    const NameTable* Names() const override {
        static const auto table = NameTable::Of<Target>([](auto& t) { t.Message("OnHit", &Target::OnHit); });
        return &table;
    }
};

class WalkerTest : public PackageTest {
protected:
    // The hunter as the level builds it: motor, look, rifle and input on the root, the
    // camera its own object.
    GameObject& Hunter(Vector3 at = {0, 0, 0}) {
        GameObject* made = nullptr;
        engine().Build([&] {
            GameObject& cam = Create("Camera");
            GameObject& h = Create("Hunter");
            h.transform().SetPosition(at);
            h.AddComponent<CharacterMotor>();
            h.AddComponent<CharacterLook>().cameraTransform = &cam.transform();
            h.AddComponent<Rifle>();
            h.AddComponent<CharacterInput>();
            made = &h;
        });
        return *made;
    }
    // A deer standing side-on: its collider on a child part, the Target on its root.
    Target& Deer(const std::string& name, Vector3 at) {
        GameObject& root = Create(name);
        root.transform().SetPosition(at);
        Box(name + "Body", at + Vector3(0, 1.2f, 0), {1.6f, 1, 0.6f}, &root.transform());
        return root.AddComponent<Target>();
    }
    Vector3 Feet(GameObject& h) { return h.transform().position(); }
};

TEST_F(WalkerTest, WalksAndRunsWithTheAxesWhereItFaces) {
    GameObject& h = Hunter();
    auto& motor = *h.GetComponent<CharacterMotor>();
    Seconds(0.5f);
    struct Row {
        const char* name;
        float yaw, horizontal, vertical;
        bool run;
        Vector3 direction;
        float speed;
    } rows[] = {
        {"walk forward", 0, 0, 1, false, {0, 0, 1}, 4},
        {"walk forward facing +X", 90, 0, 1, false, {1, 0, 0}, 4},
        {"strafe right facing +X", 90, 1, 0, false, {0, 0, -1}, 4},
        {"run backwards", 0, 0, -1, true, {0, 0, -1}, 7},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        h.GetComponent<CharacterLook>()->SetLook(r.yaw, 0);
        input->SetAxis("Horizontal", r.horizontal);
        input->SetAxis("Vertical", r.vertical);
        if (r.run)
            input->Press("left shift");
        else
            input->Release("left shift");
        Seconds(0.5f);  // up to speed
        Vector3 from = Feet(h);
        Seconds(1);
        Vector3 moved = Feet(h) - from;
        EXPECT_NEAR(moved.x, r.direction.x * r.speed, 0.1f);
        EXPECT_NEAR(moved.z, r.direction.z * r.speed, 0.1f);
        EXPECT_NEAR(Feet(h).y, 0, 0.05f);
        EXPECT_TRUE(motor.IsGrounded());
    }
    // The hunter walks into a wall and stops at it.
    input->Release("left shift");
    input->SetAxis("Horizontal", 0);
    input->SetAxis("Vertical", 1);
    h.GetComponent<CharacterLook>()->SetLook(0, 0);
    Box("Wall", Feet(h) + Vector3(0, 1, 3), {10, 2, 1});
    float wallFace = Feet(h).z + 2.5f;
    Seconds(2);
    EXPECT_NEAR(Feet(h).z, wallFace - 0.35f, 0.05f);
}

TEST_F(WalkerTest, ADragTurnsItAndTheCameraStaysBehindOutOfWalls) {
    GameObject& h = Hunter();
    auto& look = *h.GetComponent<CharacterLook>();
    Transform& cam = *engine().Find("Camera")->GetComponent<Transform>();
    input->SetAxis("CNMouseX", 2);  // a drag to the right this frame
    Step(1, kStep);
    input->SetAxis("CNMouseX", 0);
    Step(1, kStep);
    const float turn = h.GetComponent<CharacterMotor>()->turnSpeedX;
    EXPECT_NEAR(look.yaw(), 2 * turn, 1e-3f);
    EXPECT_NEAR(Heading(h.transform()), 2 * turn, 1e-2f);
    // Pitch is clamped however far the drag goes.
    input->SetAxis("CNMouseY", -500);
    Step(1, kStep);
    input->SetAxis("CNMouseY", 0);
    Step(1, kStep);
    EXPECT_EQ(look.pitch(), look.maxPitch);
    // Looking level again, the camera sits behind the shoulder, looking where the hunter looks.
    look.SetLook(0, 0);
    Step(1, kStep);
    EXPECT_NEAR(cam.position().z, -look.cameraDistance, 1e-3f);
    EXPECT_NEAR(cam.position().y, look.shoulder.y, 1e-3f);
    EXPECT_NEAR(cam.forward().z, 1, 1e-4f);
    // A wall just behind pushes it in front of the wall.
    Box("Wall", {0, 1, -1.5f}, {10, 4, 0.5f});
    Step(1, kStep);
    EXPECT_GT(cam.position().z, -1.25f);
    EXPECT_LT(cam.position().z, 0);
    // A tree trunk at his right shoulder: the camera comes in to his side of it, not into it.
    engine().Destroy(*engine().Find("Wall"));
    Box("Trunk", {0.5f, 2, 0}, {0.3f, 4, 0.3f});
    Step(1, kStep);
    EXPECT_LT(cam.position().x, 0.35f - 0.1f);
}

TEST_F(WalkerTest, FiringSendsOnHitWithTheDamageToATargetAheadOnly) {
    GameObject& h = Hunter();
    auto& rifle = *h.GetComponent<Rifle>();
    auto& motor = *h.GetComponent<CharacterMotor>();
    Target& ahead = Deer("Ahead", {0, 0, 40});
    Target& behind = Deer("Behind", {0, 0, -40});
    GameObject& zone = Create("Zone");  // a trigger zone on the way is no obstacle
    zone.transform().SetPosition({0, 1.5f, 10});
    zone.AddComponent<SphereCollider>().isTrigger = true;
    h.GetComponent<CharacterLook>()->SetLook(0, 0);  // level, not the first view's look down the ground

    EXPECT_FALSE(rifle.Fire());  // still raising the rifle
    Seconds(0.6f);
    ASSERT_TRUE(motor.weaponReady);
    ASSERT_TRUE(rifle.Fire());
    ASSERT_EQ(ahead.hits.size(), 1u);
    EXPECT_EQ(ahead.hits[0].damage, 50);
    EXPECT_NEAR(ahead.hits[0].point.z, 40 - 0.3f, 0.01f);  // the near face of its body
    EXPECT_TRUE(behind.hits.empty());
    EXPECT_EQ(rifle.lastHit->collider->name(), "AheadBody");

    EXPECT_FALSE(rifle.Fire());  // the bolt is not back yet
    Seconds(1);
    h.GetComponent<CharacterLook>()->SetLook(90, 0);  // nothing out to the right
    Step(1, kStep);
    EXPECT_TRUE(rifle.Fire());
    EXPECT_FALSE(rifle.lastHit);
    EXPECT_EQ(ahead.hits.size(), 1u);
    EXPECT_TRUE(behind.hits.empty());

    // The left mouse button fires too, and a lowered rifle does not.
    Seconds(1);
    h.GetComponent<CharacterLook>()->SetLook(0, 0);
    input->Tap("mouse 0");
    Step(2, kStep);
    EXPECT_EQ(ahead.hits.size(), 2u);
    h.GetComponent<CharacterInput>()->showWeapon = false;
    Seconds(1.1f);
    EXPECT_FALSE(rifle.Fire());
    // A script's `send PATH OnHit 100` arrives as a hit of 100.
    engine().Find("Ahead")->SendMessage("OnHit", 100.f);
    EXPECT_EQ(ahead.hits.back().damage, 100);
}

TEST_F(WalkerTest, TheScopeNarrowsTheViewWhileTheRifleIsUp) {
    GameObject& h = Hunter();
    auto& rifle = *h.GetComponent<Rifle>();
    auto& look = *h.GetComponent<CharacterLook>();
    auto& motor = *h.GetComponent<CharacterMotor>();
    Seconds(0.6f);
    rifle.ToggleZoom();
    EXPECT_TRUE(motor.zooming);
    EXPECT_EQ(look.fieldOfView, rifle.zoomFieldOfView);
    h.GetComponent<CharacterInput>()->showWeapon = false;  // lowering it takes the eye off the scope
    Step(2, kStep);
    EXPECT_FALSE(motor.zooming);
    EXPECT_EQ(look.fieldOfView, rifle.normalFieldOfView);
}

}  // namespace
}  // namespace package_test
