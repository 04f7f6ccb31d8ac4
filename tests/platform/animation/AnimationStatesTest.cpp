#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/animation/Animation.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class AnimationStatesTest : public testing_support::EngineTest {
protected:
    Animation& Make(std::vector<AnimationClip> clips) {
        Animation* a = nullptr;
        engine().Build([&] {
            a = &Create("Deer").AddComponent<Animation>();
            a->clips = std::move(clips);
            a->playAutomatically = false;
        });
        return *a;
    }
};

// A second cross-fade while the first is under way: three clips play at once, each fading
// on its own, until only the last is left at full weight.
TEST_F(AnimationStatesTest, ThreeClipsFadeAtOnce) {
    Animation& a = Make({{"idle", 2, WrapMode::Loop, {}},
                         {"walk", 1, WrapMode::Loop, {}},
                         {"run", 0.5f, WrapMode::Loop, {}},
                         {"death", 1, WrapMode::Once, {}}});
    a.Play("idle");
    a.CrossFade("walk", 0.3f);
    Step(6);  // 0.1 s
    AnimationState* run = a.CrossFade("run", 0.3f);
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->clip->name, "run");
    Step(3);  // 0.05 s more
    for (const char* name : {"idle", "walk", "run"})
        EXPECT_TRUE(a.IsPlaying(name)) << name;
    EXPECT_NEAR(a.State("idle")->weight, 0.5f, 1e-3f);
    EXPECT_NEAR(a.State("walk")->weight, 1 / 6.0f, 1e-3f);
    EXPECT_NEAR(run->weight, 1 / 6.0f, 1e-3f);
    Step(18);
    EXPECT_FALSE(a.IsPlaying("idle"));
    EXPECT_FALSE(a.IsPlaying("walk"));
    EXPECT_EQ(run, a.State("run"));
    EXPECT_EQ(run->weight, 1);
    EXPECT_EQ(a.currentClip(), "run");
    EXPECT_NEAR(a.time(), 21 / 60.0f, 1e-4f);
    a.Play("death");
    EXPECT_FALSE(a.IsPlaying("run"));
    EXPECT_EQ(a.State("death")->weight, 1);
}

// Clips added while one plays move the list: the playing clip carries on where it was.
TEST_F(AnimationStatesTest, AddedClipsLeaveThePlayingOneWhereItWas) {
    Animation& a = Make({{"idle", 2, WrapMode::Loop, {}}});
    a.Play("idle");
    StepSeconds(0.5f);
    for (int i = 0; i < 20; ++i)
        a.AddClip({"extra " + std::to_string(i), 1, WrapMode::Loop, {}});
    Step(1);
    EXPECT_TRUE(a.IsPlaying("idle"));
    EXPECT_EQ(a.currentClip(), "idle");
    EXPECT_NEAR(a.time(), 0.5f + 1 / 60.0f, 1e-3f);
    EXPECT_EQ(a.State("idle")->clip->name, "idle");
    EXPECT_TRUE(a.Play("extra 19"));
    EXPECT_FALSE(a.IsPlaying("idle"));
    // A list emptied under it plays nothing, and says so.
    a.clips.clear();
    Step(1);
    EXPECT_FALSE(a.isPlaying());
    EXPECT_EQ(a.currentClip(), "");
    EXPECT_EQ(a.State("idle"), nullptr);
}

}  // namespace
