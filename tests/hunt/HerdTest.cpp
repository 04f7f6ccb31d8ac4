// The herd's own walk for animals without a body, beside the animals' whole frame logic: the
// same steps and turns, the writes other code makes to an animal's fields, a flinch, a clip
// that ends, the pose flags after a death, and the distance checks of an animal switched off.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "HuntLevel.h"
#include "platform/packages/character/HitInfo.h"

namespace {

using engine::Vector3;
using hunt_test::HuntLevel;

class HerdTest : public HuntLevel {
protected:
    void Fixed(int steps = 1) { Step(steps, 0.02f); }
    const std::vector<std::string> walk = {content::AnimalClip::walk};
};

// The herd walks a bodiless animal itself and the animal walks one with a body: from the
// same place (a body-less one collides with nothing) the same target gives the same steps and
// turns to the bit, and a target nearer than a frame's walk is reached exactly at the
// animal's own height.
TEST_F(HerdTest, AnimalsWithoutABodyWalkAndTurnAsTheOthersDo) {
    BuildLevel();
    Enemy2& bodied = AddAnimal<Enemy2>({0, 2, 0}, Animal::fox, walk);
    Enemy2& bare = AddAnimal<Enemy2>({0, 2, 0}, Animal::fox, walk, false);
    Step();
    const Vector3 aim = Vector3(-0.6f, 0, 0.8f) * 100;
    for (Enemy2* e : {&bodied, &bare}) {
        e->Authoring().timethink = 100;  // no new decision meanwhile
        e->Authoring().targetPosition = Vector3(0, 2, 0) + aim;
        e->transform().SetPositionAndRotation({0, 2, 0},
                                              engine::Quaternion::identity());  // back to the start
    }
    StepSeconds(2);
    EXPECT_EQ(bare.currentAnimation, content::AnimalClip::walk);
    EXPECT_EQ(bare.transform().position(), bodied.transform().position());
    // The physics hands a body's heading back through its own sums: the last bit may differ.
    EXPECT_GT(std::fabs(engine::Quaternion::Dot(bare.transform().rotation(), bodied.transform().rotation())),
              1 - 1e-6f);
    EXPECT_NEAR(bare.transform().forward().x, -0.6f, 1e-3f);

    const Vector3 from = bare.transform().position();
    bare.Authoring().targetPosition = from + Vector3(0.01f, 48, 0);
    Step(5);
    EXPECT_FLOAT_EQ(bare.transform().position().x, from.x + 0.01f);
    EXPECT_FLOAT_EQ(bare.transform().position().y, from.y);
    EXPECT_FLOAT_EQ(bare.transform().position().z, from.z);
}

// Many animals are walked a batch at a time: in a herd of several batches, standing ones
// among the walkers and one with a body among those without, every walker from the same
// place to the same target ends on the same pose to the bit, and the standing ones are not
// touched.
TEST_F(HerdTest, EveryWalkerOfABigHerdWalksAsTheFirstDoes) {
    BuildLevel();
    std::vector<EnemyBase*> walkers, standing;
    std::vector<Enemy3*> all;
    for (int i = 0; i < 150; ++i) {
        const bool stands = i % 3 == 1;
        Enemy3& e =
            AddAnimal<Enemy3>({5, 0, 5}, Animal::fox,
                              stands ? std::vector<std::string>{content::AnimalClip::idle} : walk, i == 70);
        (stands ? standing : walkers).push_back(&e);
        all.push_back(&e);
    }
    Step();
    for (Enemy3* e : all) {
        e->timethink = 100;
        e->targetPosition = {40, 7, 25};
        e->transform().SetPositionAndRotation({5, 0, 5}, engine::Quaternion::identity());
    }
    const uint64_t stamp = standing.back()->transform().ChangeStamp();
    StepSeconds(1);
    const engine::Transform& first = walkers.front()->transform();
    EXPECT_NE(first.position(), Vector3(5, 0, 5));
    for (EnemyBase* e : walkers) {
        EXPECT_EQ(e->transform().position(), first.position());
        EXPECT_EQ(e->transform().rotation(), first.rotation());
    }
    for (EnemyBase* e : standing)
        EXPECT_EQ(e->transform().position(), Vector3(5, 0, 5));
    EXPECT_EQ(standing.back()->transform().ChangeStamp(), stamp);
    // Only a walker takes its own height as the target's.
    EXPECT_EQ(all[0]->targetPosition.y, 0);
    EXPECT_EQ(all[1]->targetPosition.y, 7);
}

// A think time set from outside is the one the herd counts down: at 0 it decides again.
TEST_F(HerdTest, TheHerdCountsDownTheThinkTimeOthersSet) {
    BuildLevel();
    Enemy3& e = AddAnimal<Enemy3>({0, 0, 0}, Animal::fox, walk, false);
    Step();
    e.timethink = 0.5f;
    e.targetPosition = {0.5f, 0, 0.5f};  // no decision draws a target off the whole units
    StepSeconds(0.4f);
    EXPECT_EQ(e.targetPosition.x, 0.5f);
    EXPECT_NEAR(e.timethink, 0.1f, 0.02f);
    StepSeconds(0.2f);
    EXPECT_EQ(e.targetPosition.x, std::floor(e.targetPosition.x));
    EXPECT_GT(e.timethink, 2);
}

// A hit that does not kill jolts the body for a quarter second; then it walks on.
TEST_F(HerdTest, AFlinchPlaysOutAndTheWalkGoesOn) {
    BuildLevel();
    Enemy2& e = AddAnimal<Enemy2>({0, 0, 0}, Animal::fox, walk, false);
    Step();
    engine::Transform& body = *e.Authoring().Myself;
    const Vector3 rest = body.localPosition();
    e.OnHit(engine::HitInfo(50));
    Step(3);
    EXPECT_NE(body.localPosition(), rest);
    StepSeconds(0.3f);
    EXPECT_EQ(body.localPosition(), rest);
    const Vector3 at = e.transform().position();
    Step();
    EXPECT_NE(e.transform().position(), at);
}

// A clip that does not loop is played again while it is current, body or not.
TEST_F(HerdTest, AClipThatEndsIsPlayedAgain) {
    BuildLevel();
    Enemy3& e = AddAnimal<Enemy3>({0, 0, 0}, Animal::fox, {content::AnimalClip::attack}, false);
    Step();
    e.timethink = 100;
    StepSeconds(1.5f);
    EXPECT_TRUE(e.anim->IsPlaying(content::AnimalClip::attack));
}

// Far off it holds its pose, dying lets the fall play, and once back among the living far
// off it holds again.
TEST_F(HerdTest, AResurrectedAnimalFarOffHoldsItsPoseAgain) {
    BuildLevel();
    PlaceWalker({0, 0, 0});
    Enemy2& far = AddAnimal<Enemy2>({0, 0, 400}, Animal::fox, {content::AnimalClip::idle}, false);
    Fixed();
    ASSERT_TRUE(far.anim->holdPose);
    far.OnHit(engine::HitInfo(100));
    Fixed();
    EXPECT_FALSE(far.anim->holdPose);
    far.Resurrection();
    PlaceWalker(far.transform().position() + Vector3(400, 0, 0));
    Fixed();
    EXPECT_TRUE(far.anim->holdPose);
}

// Switched off, an Enemy3's tenth of a second stands still; switched on, it counts on from
// there rather than from the start.
TEST_F(HerdTest, AnAnimalSwitchedOffKeepsItsPlaceInTheCheckCount) {
    BuildLevel();
    PlaceWalker({10, 0, 100});
    Enemy3& e = AddAnimal<Enemy3>({0, 0, 100});
    Fixed(3);
    ASSERT_FALSE(e.panic);
    e.gameObject().SetActive(false);
    Fixed(10);
    e.gameObject().SetActive(true);
    EXPECT_FALSE(e.panic);
    Fixed(3);
    EXPECT_TRUE(e.panic);
}

// The herd works out its animals' distance to the walker they share. Once he is gone (his
// level ended), one that looked for him frightens at nobody, and animals that take a new
// walker are frightened by him alone.
TEST_F(HerdTest, AnimalsWhoseWalkerIsGoneAreFrightenedByNobody) {
    BuildLevel();
    Enemy2& old = AddAnimal<Enemy2>({0, 0, 0});
    Fixed();
    engine::Destroy(*walker);
    Fixed(2);
    engine::GameObject& next = Create("Walker2");
    next.transform().SetPosition({5, 0, 0});
    controller->SetPlayer(&next);
    Enemy2& fresh = AddAnimal<Enemy2>({0, 0, 2});
    Fixed(2);
    EXPECT_FALSE(old.panic);
    EXPECT_TRUE(fresh.panic);
}

}  // namespace
