// Walkers on the ground (an animal's body): once standing on the terrain they are carried at
// its height, kinematic in the world, and become solved bodies again whenever something
// could push them.
#include <cmath>
#include <functional>

#include "ComponentFixture.h"
#include "platform/physics/TerrainCollider.h"

namespace physics_test {
namespace {

constexpr int kSamples = 33;
constexpr float kCell = 4;

// A gentle slope along X with ripples along Z, 128 x 128 from the origin.
float Height(float x, float z) {
    return 2 + 0.05f * x + 0.3f * std::sin(z * 0.2f);
}

class CarriedWalkerTest : public ComponentTest {
protected:
    void SetUp() override {
        engine().Build([&] {
            auto data = std::make_shared<TerrainData>();
            data->columns = data->rows = kSamples;
            data->cellSize = kCell;
            for (int j = 0; j < kSamples; ++j)
                for (int i = 0; i < kSamples; ++i)
                    data->heights.push_back(Height(float(i) * kCell, float(j) * kCell));
            Create("Ground").AddComponent<TerrainCollider>().terrainData = data;
            GameObject& o = Object("Walker", {40, 10, 40});
            walker = &Body(o, false);
            walker->mass = 200;
            walker->constraints = Rigidbody::FreezeRotationX | Rigidbody::FreezeRotationZ;
            walker->walksOnGround = true;
            auto& box = Add<BoxCollider>(o);
            box.size = {1, 1.2f, 2};
            box.center = {0, 0.6f, 0};
        });
    }
    bool Carried() { return physics().world().Kind(walker->body()) == BodyKind::Kinematic; }
    Transform& At() { return walker->transform(); }

    Rigidbody* walker = nullptr;
};

TEST_F(CarriedWalkerTest, FallsSolvedThenIsCarriedAtTheGroundsHeightWhereverItIsMoved) {
    Frames(5);
    EXPECT_FALSE(Carried()) << "still falling";
    Frames(150);
    ASSERT_TRUE(Carried());
    // On a slope the box stands on its highest corner: the uphill one, 0.5 further along X.
    EXPECT_NEAR(At().position().y, Height(40.5f, 41), 0.05f);
    // Game code walks it; each step puts it on the ground where it now is.
    for (int i = 1; i <= 50; ++i) {
        At().SetPosition({40 + i * 0.1f, At().position().y, 40});
        Frames(1);
    }
    EXPECT_TRUE(Carried());
    EXPECT_NEAR(At().position().x, 45, 1e-4f);
    EXPECT_NEAR(At().position().y, Height(45.5f, 41), 0.05f);

    // Put up in the air it falls, and stands again once down.
    At().SetPosition({45, At().position().y + 5, 40});
    Frames(10);
    EXPECT_FALSE(Carried());
    EXPECT_GT(At().position().y, Height(45.5f, 41) + 3);
    Frames(150);
    EXPECT_TRUE(Carried());
}

TEST_F(CarriedWalkerTest, WhatCouldPushItMakesItSolvedAgain) {
    Frames(155);
    ASSERT_TRUE(Carried());
    const float y = At().position().y;

    // Code's own velocity is kept for it and applied once it is solved.
    walker->SetVelocity({0, 4, 0});
    Frames(1);
    EXPECT_FALSE(Carried());
    EXPECT_GT(At().position().y, y + 0.03f);
    Frames(200);
    EXPECT_TRUE(Carried()) << "landed again";

    // A heavy body sliding at it: solved before it is reached, then pushed aside.
    const Vector3 start = At().position();
    engine().Build([&] {
        GameObject& car = Object("Car", {start.x - 6, start.y + 1, start.z});
        auto& rb = Body(car, false);
        rb.mass = 1500;
        rb.useGravity = false;
        Add<BoxCollider>(car).size = {2, 1.5f, 2};
        rb.SetVelocity({10, 0, 0});
    });
    Frames(40);
    EXPECT_GT(At().position().x, start.x + 1) << "the car pushed it";

    // Without its upright constraints (a corpse) it is never carried.
    walker->constraints = Rigidbody::None;
    Frames(300);
    EXPECT_FALSE(Carried());
}

// Walked over many cells and turned as it goes, a walker stands exactly where one put there
// at once stands; on ground given new heights it stands on the new ones.
TEST_F(CarriedWalkerTest, StandsOnTheGroundAsItIsNowWhereverItWalked) {
    Rigidbody* other = nullptr;
    TerrainCollider* ground = nullptr;
    engine().Build([&] {
        GameObject& o = Object("Other", {100, 10, 100});
        other = &Body(o, false);
        other->constraints = Rigidbody::FreezeRotationX | Rigidbody::FreezeRotationZ;
        other->walksOnGround = true;
        auto& box = Add<BoxCollider>(o);
        box.size = {1, 1.2f, 2};
        box.center = {0, 0.6f, 0};
        ground = engine().Find("Ground")->GetComponent<TerrainCollider>();
    });
    Frames(160);
    ASSERT_TRUE(Carried());
    auto pose = [](float a) {
        return std::pair{Vector3(64 + 30 * std::cos(a), 0, 64 + 30 * std::sin(a)),
                         Quaternion::Euler({0, -a * 57.29578f, 0})};
    };
    for (int i = 0; i <= 300; ++i) {
        const auto [at, turn] = pose(float(i) * 0.02f);
        At().SetPositionAndRotation({at.x, At().position().y, at.z}, turn);
        Frames(2);
        if (i % 30 != 0) continue;
        // The other one is put there from afar, with nothing of the ground kept yet.
        other->transform().SetPositionAndRotation({at.x, At().position().y, at.z}, turn);
        Frames(2);
        ASSERT_TRUE(Carried());
        ASSERT_EQ(physics().world().Kind(other->body()), BodyKind::Kinematic) << i;
        EXPECT_EQ(other->transform().position().y, At().position().y) << "step " << i;
        other->transform().SetPosition({100, At().position().y, 100});
    }

    // The ground raised by 3: the walker stands on it where it is.
    const float before = At().position().y;
    auto raised = std::make_shared<TerrainData>(*ground->terrainData);
    for (float& h : raised->heights)
        h += 3;
    ground->terrainData = raised;
    At().SetPosition(At().position() + Vector3(0.1f, 0, 0));
    Frames(3);
    EXPECT_TRUE(Carried());
    EXPECT_NEAR(At().position().y, before + 3, 0.05f);

    // The ground switched off leaves nothing to stand on; back on, it carries it again.
    ground->SetEnabled(false);
    At().SetPosition(At().position() + Vector3(0.1f, 0, 0));
    Frames(2);
    EXPECT_FALSE(Carried());
    ground->SetEnabled(true);
    At().SetPosition(At().position() + Vector3(0, 2, 0));
    Frames(150);
    EXPECT_TRUE(Carried());
    EXPECT_NEAR(At().position().y, before + 3, 0.2f);
}

// A carried walker whose fields stay as they are is stepped from what was read of it before;
// a field set by code still reaches its body at the next step, and its layer, which tells
// nobody, within a second or so.
TEST_F(CarriedWalkerTest, AFieldSetOnAStandingWalkerReachesItsBodyAtTheNextStep) {
    struct Case {
        const char* name;
        std::function<void(Rigidbody&)> set, undo;
        std::function<bool(Rigidbody&)> reached;
    };
    auto settings = [&](Rigidbody& rb) { return physics().world().Settings(rb.body()); };
    const uint32_t upright = Rigidbody::FreezeRotationX | Rigidbody::FreezeRotationZ;
    const Case cases[] = {
        {"mass", [](Rigidbody& rb) { rb.mass = 350; }, [](Rigidbody& rb) { rb.mass = 200; },
         [&](Rigidbody& rb) { return settings(rb).mass == 350; }},
        {"drag", [](Rigidbody& rb) { rb.drag = 3; }, [](Rigidbody& rb) { rb.drag = 0; },
         [&](Rigidbody& rb) { return settings(rb).linearDrag == 3; }},
        {"gravity", [](Rigidbody& rb) { rb.useGravity = false; }, [](Rigidbody& rb) { rb.useGravity = true; },
         [&](Rigidbody& rb) { return !settings(rb).useGravity; }},
        {"constraints", [](Rigidbody& rb) { rb.constraints &= ~uint32_t(Rigidbody::FreezeRotationX); },
         [&](Rigidbody& rb) { rb.constraints = upright; }, [&](Rigidbody&) { return !Carried(); }},
        {"walks", [](Rigidbody& rb) { rb.walksOnGround = false; },
         [](Rigidbody& rb) { rb.walksOnGround = true; }, [&](Rigidbody&) { return !Carried(); }},
    };
    // Enough other bodies that the sweep is not what finds the change.
    engine().Build([&] {
        for (int i = 0; i < 200; ++i)
            Add<BoxCollider>(Object("Post", {float(i % 20) * 6, 30, 200 + float(i / 20) * 6}));
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Frames(160);
        ASSERT_TRUE(Carried());
        c.set(*walker);
        Frames(2);  // at least one fixed step
        EXPECT_TRUE(c.reached(*walker));
        c.undo(*walker);
        At().SetRotation(Quaternion::identity());
    }
    Frames(160);
    walker->gameObject().layer = 7;
    Frames(80);
    EXPECT_EQ(physics().world().Layer(walker->body()), 7);
}

}  // namespace
}  // namespace physics_test
