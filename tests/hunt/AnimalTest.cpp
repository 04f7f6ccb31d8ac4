// The animals: death and the pickup sphere, the walker's range, the time scale, movement,
// collection, the player's shot and the strike of dangerous species.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "HuntLevel.h"
#include "hunt/AnimalStrike.h"
#include "hunt/Herd.h"
#include "platform/packages/character/HitInfo.h"
#include "platform/physics/SphereCollider.h"

namespace {

using engine::Vector3;
using hunt_test::HuntLevel;

class AnimalTest : public HuntLevel {
protected:
    // Steps of exactly one fixed step each.
    void Fixed(int steps = 1) { Step(steps, 0.02f); }

    // The walker a hair inside maxRange makes the animal run with the close-panic think
    // time; standing exactly at maxRange does not. Enemy2 notices at the first fixed step,
    // Enemy3 only at its check 0.1 s later.
    template <class Brain>
    void CheckCloseRange(int quietSteps, int noticedBy) {
        BuildLevel();
        Brain& atEdge = AddAnimal<Brain>({0, 0, 0});
        PlaceWalker({20, 0, 0});
        Fixed(12);
        EXPECT_FALSE(atEdge.panic);

        PlaceWalker({19.99f, 0, 100});
        Brain& inside = AddAnimal<Brain>({0, 0, 100});  // its checks count from now
        Fixed(quietSteps);
        EXPECT_FALSE(inside.panic);
        Fixed(noticedBy - quietSteps);
        EXPECT_TRUE(inside.panic);
        EXPECT_EQ(inside.currentAnimation, content::AnimalClip::run);
        EXPECT_NEAR(inside.Authoring().timethink, 6, 0.061f);  // less the frames since
    }

    template <class Brain>
    void CheckCollection() {
        BuildLevel();
        Brain& fox = AddAnimal<Brain>({0, 0, 0});
        engine::GameObject& stranger = Create("Stranger");
        auto& strangerCollider = stranger.AddComponent<engine::BoxCollider>();
        Fixed();

        fox.OnTriggerEnter(*walkerCollider);  // alive: nothing to collect
        EXPECT_EQ(wallet->moneyAmount, 0);
        EXPECT_FALSE(fox.getAnimal);

        fox.OnHit(engine::HitInfo(100));
        fox.OnTriggerEnter(strangerCollider);  // not the hunter
        EXPECT_EQ(wallet->moneyAmount, 0);
        fox.OnTriggerEnter(*walkerCollider);
        fox.OnTriggerEnter(*walkerCollider);  // a second touch pays nothing
        EXPECT_EQ(wallet->moneyAmount, 1000);
        EXPECT_EQ(Events("Player Get Animal fox"), 1);
        EXPECT_EQ(stats->animalEntity[0].animalKillCount, 1);
        EXPECT_FALSE(fox.gameObject().activeSelf());

        StepSeconds(5.1f);  // the spawner was told either way
        EXPECT_TRUE(fox.gameObject().activeSelf());
        EXPECT_FALSE(fox.Dead());
    }
};

struct DeathCase {
    const char* what;
    Animal species;
    bool weapon;  // false: through testDamage
    int damage;
    bool dies;
    float radius;
};

const DeathCase kDeaths[] = {
    {"a hit of exactly 100 kills", Animal::fox, true, 100, true, 1.0f},
    {"a hit of 99 leaves it standing", Animal::fox, true, 99, false, 0},
    {"a stag lies bigger", Animal::stag, true, 100, true, 1.5f},
    {"so does a bear", Animal::bear, true, 150, true, 1.5f},
    {"testDamage gives every species 1.5", Animal::fox, false, 100, true, 1.5f},
};

TEST_F(AnimalTest, DeathLeavesALimpCorpseWithAPickupSphere) {
    BuildLevel();
    float x = 0;
    for (const DeathCase& c : kDeaths) {
        SCOPED_TRACE(c.what);
        Enemy2& e = AddAnimal<Enemy2>({x += 10, 0, 0}, c.species);
        Fixed();
        const std::string killed = "Player Kill Animal " + std::string(AnimalName(c.species));
        const int before = Events(killed);
        if (c.weapon)
            e.gameObject().SendMessage("OnHit", engine::HitInfo(static_cast<float>(c.damage)));
        else
            e.Authoring().testDamage = c.damage;
        Fixed();
        EXPECT_EQ(e.Authoring().testDamage, 0);
        EXPECT_EQ(e.Dead(), c.dies);
        auto spheres = e.gameObject().GetComponents<engine::SphereCollider>();
        ASSERT_EQ(spheres.size(), c.dies ? 1u : 0u);
        EXPECT_EQ(Events(killed), before + (c.dies ? 1 : 0));
        if (!c.dies) continue;
        EXPECT_TRUE(spheres[0]->isTrigger);
        EXPECT_FLOAT_EQ(spheres[0]->radius, c.radius);
        auto* body = e.GetComponent<engine::Rigidbody>();
        EXPECT_FALSE(body->isKinematic);
        EXPECT_FLOAT_EQ(body->drag, 10);
        EXPECT_EQ(body->constraints, engine::Rigidbody::None);
        EXPECT_EQ(e.anim->currentClip(), content::AnimalClip::death);

        // Hits on the dead change nothing.
        e.OnHit(engine::HitInfo(100));
        e.ApplyDamage(100);
        Fixed();
        EXPECT_EQ(e.gameObject().GetComponents<engine::SphereCollider>().size(), 1u);
        EXPECT_EQ(Events(killed), before + 1);
    }
}

TEST_F(AnimalTest, Enemy2PanicsInsideRangeAtTheFirstFixedStep) {
    CheckCloseRange<Enemy2>(0, 1);
}

TEST_F(AnimalTest, Enemy3LooksForTheWalkerEveryTenthOfASecond) {
    CheckCloseRange<Enemy3>(3, 6);
}

// Past the rifle's reach of 300 the legs keep still; coming closer or dying moves them again.
TEST_F(AnimalTest, AnimalsBeyondTheRiflesReachHoldTheirPose) {
    BuildLevel();
    PlaceWalker({0, 0, 0});
    Enemy2& near = AddAnimal<Enemy2>({299, 0, 0});
    Enemy2& far = AddAnimal<Enemy2>({0, 0, 301});
    Fixed();
    EXPECT_FALSE(near.anim->holdPose);
    EXPECT_TRUE(far.anim->holdPose);

    far.OnHit(engine::HitInfo(100));
    EXPECT_FALSE(far.anim->holdPose);  // the fall is seen through

    PlaceWalker({299, 0, 301});
    Fixed();
    EXPECT_TRUE(near.anim->holdPose);
}

TEST_F(AnimalTest, NothingDecidesOrMovesBelowATimeScaleOfOneHundredth) {
    BuildLevel();
    const struct {
        float scale;
        bool lives;
    } rows[] = {{0, false}, {0.009f, false}, {0.01f, true}, {1, true}};
    float x = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.scale);
        Enemy2& e = AddAnimal<Enemy2>({x += 10, 0, 0}, Animal::fox, {content::AnimalClip::walk});
        const Vector3 start = e.transform().position();
        engine::Time::SetTimeScale(row.scale);
        Fixed(3);
        engine::Time::SetTimeScale(1);
        EXPECT_EQ(e.currentAnimation.empty(), !row.lives);
        EXPECT_EQ(e.transform().position() == start, !row.lives);
    }
}

TEST_F(AnimalTest, MovementStopsOnTheTargetAtTheAnimalsOwnHeight) {
    BuildLevel();
    Enemy2& e = AddAnimal<Enemy2>({0, 2, 0}, Animal::fox, {content::AnimalClip::walk});
    Step();  // the first decision: at least 2.1 s of walking towards a random point
    ASSERT_EQ(e.currentAnimation, content::AnimalClip::walk);
    const Vector3 from = e.transform().position();
    e.Authoring().targetPosition = from + Vector3(0.01f, 48, 0);  // nearer than one frame's walk
    Step();
    EXPECT_FLOAT_EQ(e.transform().position().x, from.x + 0.01f);
    EXPECT_FLOAT_EQ(e.transform().position().y, from.y);
    EXPECT_FLOAT_EQ(e.transform().position().z, from.z);
    Step(5);  // and stays there
    EXPECT_FLOAT_EQ(e.transform().position().x, from.x + 0.01f);
}

// The herd walks only live animals: one switched off stands where it was and walks on from
// there once switched on again; a destroyed one leaves it for good, and the others walk on.
TEST_F(AnimalTest, OnlyLiveAnimalsWalk) {
    BuildLevel();
    const std::vector<std::string> walk = {content::AnimalClip::walk};
    Enemy2& kept = AddAnimal<Enemy2>({0, 0, 0}, Animal::fox, walk);
    Enemy2& paused = AddAnimal<Enemy2>({20, 0, 0}, Animal::fox, walk);
    Enemy2& gone = AddAnimal<Enemy2>({40, 0, 0}, Animal::fox, walk);
    Step();
    const Herd& herd = Herd::Of(engine());
    EXPECT_EQ(herd.Size(), 3u);
    paused.gameObject().SetActive(false);
    engine::Destroy(gone.gameObject());
    const Vector3 stood = paused.transform().position(), from = kept.transform().position();
    Step(10);
    EXPECT_EQ(herd.Size(), 1u);
    EXPECT_EQ(paused.transform().position(), stood);
    EXPECT_NE(kept.transform().position(), from);
    paused.gameObject().SetActive(true);
    Step(10);
    EXPECT_EQ(herd.Size(), 2u);
    EXPECT_NE(paused.transform().position(), stood);
}

TEST_F(AnimalTest, AnimalsTurnToFaceWhereTheyWalk) {
    BuildLevel();
    const Vector3 aims[] = {{1, 0, 0}, {0, 0, -1}, {-0.6f, 0, 0.8f}};
    float x = 0;
    for (const Vector3& aim : aims) {
        Enemy2& e = AddAnimal<Enemy2>({x += 20, 0, 0}, Animal::fox, {content::AnimalClip::walk});
        Step();
        e.Authoring().targetPosition = e.transform().position() + aim * 100;
        StepSeconds(3);
        const Vector3 forward = e.transform().forward();
        EXPECT_NEAR(forward.x, aim.x, 1e-4f);
        EXPECT_NEAR(forward.y, 0, 1e-4f);
        EXPECT_NEAR(forward.z, aim.z, 1e-4f);
    }
}

TEST_F(AnimalTest, Enemy2DrawsItsTargetsFromItsOwnSquare) {
    BuildLevel();
    Enemy2& e = AddAnimal<Enemy2>({0, 0, 0});
    EnemyFields& f = e.Authoring();
    f.minWorldX = 100, f.maxWorldX = 110, f.minWorldZ = -20, f.maxWorldZ = -10;
    for (int i = 0; i < 20; ++i) {
        f.timethink = 0;  // decide again
        Step();
        EXPECT_GE(f.targetPosition.x, 100);
        EXPECT_LT(f.targetPosition.x, 110);
        EXPECT_GE(f.targetPosition.z, -20);
        EXPECT_LT(f.targetPosition.z, -10);
        EXPECT_EQ(f.targetPosition.x, std::floor(f.targetPosition.x));  // whole units
    }
}

TEST_F(AnimalTest, Enemy2CorpseIsCollectedOnceThroughTheController) {
    CheckCollection<Enemy2>();
}

TEST_F(AnimalTest, Enemy3CorpsePaysForItselfAndTellsTheSpawner) {
    CheckCollection<Enemy3>();
}

TEST_F(AnimalTest, TheWalkerCollectsACorpseByWalkingIntoIt) {
    BuildLevel();
    Enemy2& fox = AddAnimal<Enemy2>({0, 0, 0});
    Fixed();
    PlaceWalker({0.9f, 0, 0});  // touching the living fox's body
    Fixed(3);
    EXPECT_EQ(wallet->moneyAmount, 0);
    PlaceWalker({500, 0, 500});
    Fixed(2);
    fox.OnHit(engine::HitInfo(100));
    PlaceWalker({1.2f, 0, 0});  // into the pickup sphere
    Fixed(3);
    EXPECT_EQ(wallet->moneyAmount, 1000);
    EXPECT_FALSE(fox.gameObject().activeSelf());
}

TEST_F(AnimalTest, AShotFrightensLivingEnemy2AnimalsWithinAHundredUnits) {
    Enemy2 *near = nullptr, *atEdge = nullptr, *dead = nullptr;
    Enemy3* older = nullptr;
    BuildLevel({}, [&] {
        near = &AddAnimal<Enemy2>({500, 0, 599.9f});
        atEdge = &AddAnimal<Enemy2>({600, 0, 500});
        dead = &AddAnimal<Enemy2>({550, 0, 500});
        older = &AddAnimal<Enemy3>({450, 0, 500});
    });
    dead->OnHit(engine::HitInfo(100));
    controller->PlayerShoot();
    EXPECT_TRUE(near->panic);
    EXPECT_FLOAT_EQ(near->Authoring().timethink, 10);
    EXPECT_FALSE(atEdge->panic);
    EXPECT_FALSE(dead->panic);
    EXPECT_FALSE(older->panic);
}

TEST_F(AnimalTest, TheStrikeMessagesRunAtTheWalkerAndTheCloseOneEndsTheLevel) {
    BuildLevel();
    Enemy3& bear = AddAnimal<Enemy3>({0, 0, 0}, Animal::bear);
    PlaceWalker({30, 0, 40});
    Fixed();
    bear.gameObject().SendMessage("Attack", 4.0f);
    EXPECT_EQ(bear.currentAnimation, content::AnimalClip::run);
    EXPECT_FLOAT_EQ(bear.timethink, 4);
    EXPECT_EQ(bear.targetPosition, Vector3(30, 0, 40));
    EXPECT_FALSE(controller->playerDamaged);

    bear.gameObject().SendMessage("CloserAttack", 3.0f);
    EXPECT_EQ(bear.currentAnimation, content::AnimalClip::attack);
    EXPECT_FLOAT_EQ(bear.timethink, 3);
    EXPECT_TRUE(controller->playerDamaged);
    EXPECT_TRUE(damaged->activeSelf());
    StepSeconds(1.5f);  // the strike clip does not loop: it is played again while it is current
    EXPECT_TRUE(bear.anim->IsPlaying(content::AnimalClip::attack));
}

// The content's animals: a dangerous one strikes a walker close in front of it and charges
// one farther off; behind it he is safe, and harmless species never strike. It never strikes
// unwarned: it roars and runs at him first, and the strike comes two seconds later.
struct StrikeCase {
    Animal species;
    Vector3 walker;
    bool strikes;
    bool charges;
};

class StrikeTest : public AnimalTest, public ::testing::WithParamInterface<StrikeCase> {};

TEST_P(StrikeTest, OnlyDangerousSpeciesFacingTheWalkerGoForHim) {
    const StrikeCase& c = GetParam();
    BuildLevel();
    engine::GameObject& animal = engine::Instantiate(
        content::AnimalTemplate(c.species), {}, engine::Quaternion::identity(), &animalsRoot->transform());
    PlaceWalker(c.walker);
    Fixed(2);
    EXPECT_EQ(animal.GetComponent<AnimalStrike>() != nullptr, content::Species(c.species).dangerous);
    EXPECT_FALSE(controller->playerDamaged) << "no strike without a warning";
    auto* brain = animal.GetComponent<Enemy2>();
    ASSERT_NE(brain, nullptr);
    if (const auto* strike = animal.GetComponent<AnimalStrike>()) {
        EXPECT_NE(strike->call.get(), nullptr) << "it has a roar";
        EXPECT_EQ(strike->warned >= 0, c.strikes || c.charges) << "it called out as it went for him";
    }
    if (c.charges) {
        EXPECT_EQ(brain->currentAnimation, content::AnimalClip::run);
        EXPECT_NEAR(brain->Authoring().targetPosition.z, c.walker.z, 1e-3f);
    }
    StepSeconds(1.8f);
    EXPECT_FALSE(controller->playerDamaged) << "he has two seconds";
    if (!c.strikes) return;
    PlaceWalker(animal.transform().position() + animal.transform().forward() * 1.0f);  // still in front of it
    StepSeconds(0.8f);
    EXPECT_TRUE(controller->playerDamaged);
}

INSTANTIATE_TEST_SUITE_P(Species, StrikeTest,
                         ::testing::Values(StrikeCase{Animal::lion, {0, 0, 2}, true, false},
                                           StrikeCase{Animal::lion, {0, 0, -2}, false, false},
                                           StrikeCase{Animal::lion, {0, 0, 8}, false, true},
                                           StrikeCase{Animal::elephant, {0.5f, 0, 4}, true, false},
                                           StrikeCase{Animal::rabbit, {0, 0, 0.6f}, false, false},
                                           StrikeCase{Animal::giraffe, {0, 0, 1.5f}, false, false}));

}  // namespace
