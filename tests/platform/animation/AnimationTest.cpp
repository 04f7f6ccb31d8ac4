#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/animation/Animation.h"
#include "platform/animation/PoseBatch.h"
#include "platform/animation/PoseRig.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Counts the clip events it hears.
class Footsteps : public Behaviour {
public:
    std::vector<std::string> heard;
    void Step() { heard.push_back("Step"); }
    void Land() { heard.push_back("Land"); }
    const NameTable* Names() const override {
        static const auto table = NameTable::Of<Footsteps>([](auto& t) {
            t.Message("Step", &Footsteps::Step);
            t.Message("Land", &Footsteps::Land);
        });
        return &table;
    }
};

class AnimationTest : public testing_support::EngineTest {
protected:
    Animation& Make(std::vector<AnimationClip> clips, bool autoPlay = false) {
        Animation* a = nullptr;
        engine().Build([&] {
            auto& o = Create("Deer");
            a = &o.AddComponent<Animation>();
            a->clips = std::move(clips);
            a->playAutomatically = autoPlay;
            ears = &o.AddComponent<Footsteps>();
        });
        return *a;
    }
    Footsteps* ears = nullptr;
};

TEST_F(AnimationTest, CrossFadePlaysTheNewClipAndStopsTheOldAtTheEndOfTheFade) {
    auto& a = Make({{"idle", 2, WrapMode::Loop, {}}, {"walk", 1, WrapMode::Loop, {}}}, true);
    Step();
    EXPECT_TRUE(a.IsPlaying("idle"));  // played automatically: the first clip
    a.CrossFade("walk", 0.3f);
    EXPECT_TRUE(a.IsPlaying("walk"));
    EXPECT_EQ(a.currentClip(), "walk");
    Step(12);  // 0.2 s
    EXPECT_TRUE(a.IsPlaying("idle"));
    EXPECT_NEAR(a.State("idle")->weight, 1 - 0.2f / 0.3f, 1e-3);
    Step(7);
    EXPECT_FALSE(a.IsPlaying("idle"));
    EXPECT_TRUE(a.IsPlaying("walk"));
    EXPECT_EQ(a.State("walk")->weight, 1);
    EXPECT_NEAR(a.time(), 19 / 60.0f, 1e-4);
}

TEST_F(AnimationTest, WrapModesDecideWhatHappensAtTheEnd) {
    struct Case {
        WrapMode mode;
        bool playingAfter;
        float normalizedAfter;  // of the clip, after 1.5 lengths
    };
    for (Case c : {Case{WrapMode::Once, false, 0}, Case{WrapMode::ClampForever, true, 1},
                   Case{WrapMode::Loop, true, 1.5f}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        auto& a = Make({{"jump", 0.5f, c.mode, {}}});
        a.Play("jump");
        StepSeconds(0.45f);
        EXPECT_TRUE(a.isPlaying());
        StepSeconds(0.3f);
        EXPECT_EQ(a.isPlaying(), c.playingAfter);
        EXPECT_NEAR(a.normalizedTime(), c.normalizedAfter, 0.02f);
    }
}

TEST_F(AnimationTest, NothingMovesAtTimeScaleZero) {
    auto& a = Make({{"jump", 0.5f, WrapMode::Once, {}}});
    a.Play("jump");
    Time::SetTimeScale(0);
    StepSeconds(5);
    EXPECT_TRUE(a.isPlaying());
    EXPECT_EQ(a.time(), 0);
}

TEST_F(AnimationTest, EventsFireOncePerPass) {
    struct Case {
        const char* what;
        AnimationClip clip;
        float seconds;
        size_t steps;
    };
    std::vector<Case> cases = {
        // at 0.5 of each 1 s pass: 0.5, 1.5, 2.5
        {"loop", {"walk", 1, WrapMode::Loop, {{0.5f, "Step", {}}}}, 2.75f, 3},
        // one at the very start and one at the very end of each pass: 0, 1, 1, 2, 2
        {"loop ends", {"walk", 1, WrapMode::Loop, {{0, "Step", {}}, {1, "Step", {}}}}, 2.05f, 5},
        // a held clip sends its end event once, however long it holds
        {"clamp", {"die", 1, WrapMode::ClampForever, {{1, "Step", {}}}}, 3, 1},
        // events past a clip's length fire at its end
        {"once", {"die", 1, WrapMode::Once, {{0.2f, "Step", {}}, {5, "Step", {}}}}, 2, 2},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto& a = Make({c.clip});
        a.Play(c.clip.name);
        StepSeconds(c.seconds);
        EXPECT_EQ(ears->heard.size(), c.steps);
    }
}

TEST_F(AnimationTest, EventsComeInTimeOrderAndAHandlerMayPlayAnotherClip) {
    auto& a = Make({{"attack", 0.5f, WrapMode::Once, {{0.4f, "Land", {}}, {0.1f, "Step", {}}}},
                    {"idle", 1, WrapMode::Loop, {}}});
    a.Play("attack");
    Step(60);  // a second in one go would be capped; 60 frames covers it
    std::vector<std::string> expected = {"Step", "Land"};
    EXPECT_EQ(ears->heard, expected);
    EXPECT_FALSE(a.isPlaying());

    a.Play("nope");
    a.Play("nope");
    EXPECT_EQ(log().Count("Animation on 'Deer': no clip 'nope'"), 1);
}

}  // namespace

namespace {

// Held (too far away to see): the clip runs on and its events fire, the door stays put;
// released, the door takes the pose of the clip's time at once.
TEST_F(AnimationTest, AHeldPoseKeepsThePartsStillWhileTheClipRunsOn) {
    Animation& a = Make({{"Open", 2, WrapMode::Once, {{0.5f, "Step", {}}}}});
    engine().Build([&] {
        Create("Door", &a.transform());
        a.gameObject().AddComponent<PoseRig>().rules["Open"] = PoseRules::DoorOpen("Door", 80);
    });
    Transform* door = a.transform().Find("Door");
    a.holdPose = true;
    a.Play("Open");
    StepSeconds(1);
    EXPECT_NEAR(door->localEulerAngles().y, 0, 1e-3);
    EXPECT_EQ(ears->heard, std::vector<std::string>{"Step"});
    a.holdPose = false;
    Step(1);
    EXPECT_NEAR(door->localEulerAngles().y, 40, 2);  // half-way through the clip
}

}  // namespace

namespace {

// A herd held at once does not step all on one frame: each model takes its turn, once every
// few frames, and none is left out.
TEST_F(AnimationTest, HeldModelsTakeTurnsToStep) {
    std::vector<Animation*> herd;
    engine().Build([&] {
        for (int i = 0; i < 12; ++i) {
            auto& a = Create("Deer " + std::to_string(i)).AddComponent<Animation>();
            a.clips = {{"Graze", 10, WrapMode::Loop, {}}};
            a.holdPose = true;
            herd.push_back(&a);
        }
    });
    Step(Animation::kHeldFrames);  // all have stepped once
    std::vector<float> before;
    for (Animation* a : herd)
        before.push_back(a->time());
    int stepped = 0;
    for (int f = 0; f < Animation::kHeldFrames; ++f) {
        Step(1);
        int now = 0;
        for (size_t i = 0; i < herd.size(); ++i)
            if (herd[i]->time() != before[i]) ++now, before[i] = herd[i]->time();
        EXPECT_LT(now, int(herd.size())) << "frame " << f;
        stepped += now;
    }
    EXPECT_EQ(stepped, int(herd.size()));
}

}  // namespace

namespace {

// A stepped model (far, still in sight) poses on one frame in kHeldFrames while its clip
// runs on every frame; the frame its clip ends it is posed, so it comes to rest as played.
TEST_F(AnimationTest, ASteppedModelPosesEveryFewFramesAndComesToRestOnTheLastPose) {
    Animation& a = Make({{"Open", 1, WrapMode::Once, {}}});
    engine().Build([&] {
        Create("Door", &a.transform());
        a.gameObject().AddComponent<PoseRig>().rules["Open"] = PoseRules::DoorOpen("Door", 80);
    });
    Transform* door = a.transform().Find("Door");
    a.stepPose = true;
    a.Play("Open");
    int posed = 0;
    float last = door->localEulerAngles().y;
    for (int f = 0; f < 3 * Animation::kHeldFrames; ++f) {
        Step(1, 0.02f);
        if (door->localEulerAngles().y != last) ++posed;
        last = door->localEulerAngles().y;
    }
    EXPECT_EQ(posed, 3);
    EXPECT_NEAR(a.time(), 12 * 0.02f, 1e-4f);  // the clip itself kept time
    StepSeconds(1);
    EXPECT_FALSE(a.isPlaying());
    EXPECT_NEAR(door->localEulerAngles().y, 80, 0.5f);
}

// Runs its Update after the clip players made before it: what it sees of the frame so far.
class LateWatcher : public Behaviour {
public:
    std::size_t waiting = 0;
    GameObject* destroy = nullptr;  // destroyed in its Update, once
    void Update() override {
        waiting = std::max(waiting, PoseBatch::Of(Engine::Current()).Waiting());
        if (destroy) Engine::Current().DestroyImmediate(*std::exchange(destroy, nullptr));
    }
};

// Far models sharing their clips are posed together after the behaviours' Update: by the end
// of every frame their parts stand as those of a model posed in its own turn, and one
// destroyed in between is left be.
TEST_F(AnimationTest, SteppedModelsSharingClipsArePosedTogetherAsInTheirOwnTurn) {
    const auto walk = std::make_shared<const std::vector<AnimationClip>>(
        std::vector<AnimationClip>{{"Walk", 1, WrapMode::Loop, {}}});
    std::vector<Animation*> models;
    LateWatcher* watcher = nullptr;
    engine().Build([&] {
        for (int i = 0; i < 4; ++i) {
            auto& o = Create("Boar");
            Create("Leg", &o.transform());
            o.AddComponent<PoseRig>().rules["Walk"] = PoseRules::Walk({"Leg"}, {}, 25, 1);
            auto& a = o.AddComponent<Animation>();
            // The first plays the clip from a list of its own: posed in its turn, as ever.
            if (i == 0)
                a.clips = *walk;
            else
                a.sharedClips = walk;
            a.stepPose = true;
            models.push_back(&a);
        }
        watcher = &Create("Watcher").AddComponent<LateWatcher>();
    });
    for (Animation* a : models)
        a->Play("Walk");
    auto pitch = [](const Animation* a) { return a->transform().Find("Leg")->localEulerAngles().x; };
    int moved = 0;
    for (int f = 0; f < 3 * Animation::kHeldFrames; ++f) {
        const float before = pitch(models[1]);
        if (f == 5) watcher->destroy = &models[3]->gameObject();
        Step(1, 0.05f);
        moved += pitch(models[1]) != before;
        for (int i = 1; i < 3; ++i)
            EXPECT_NEAR(pitch(models[i]), pitch(models[0]), 1e-4f) << "frame " << f << ", model " << i;
    }
    EXPECT_GT(moved, 0);
    EXPECT_GT(watcher->waiting, 0u);  // the shared ones did wait for the batch
    EXPECT_EQ(PoseBatch::Of(engine()).Waiting(), 0u);
}

}  // namespace
