#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/animation/PoseRig.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// A four-legged animal built from primitives: Body with four legs under it.
class PoseRigTest : public testing_support::EngineTest {
protected:
    PoseRigTest() {
        engine().Build([&] {
            root = &Create("Boar");
            auto& body = Create("Body", &root->transform());
            body.transform().SetLocalPosition({0, 1, 0});
            for (const char* leg : {"LegFL", "LegFR", "LegBL", "LegBR"})
                Create(leg, &body.transform());
            rig = &root->AddComponent<PoseRig>();
            std::vector<std::string> a = {"Body/LegFL", "Body/LegBR"}, b = {"Body/LegFR", "Body/LegBL"};
            rig->rules["Walk"] = PoseRules::Walk(a, b, 25, 1);
            rig->rules["Run"] = PoseRules::Run(a, b, "Body", 40, 2);
            rig->rules["Death"] = PoseRules::TipOver("Body", 90, 0.5f);
            anim = &root->AddComponent<Animator>();
            anim->states = {{"Walk", 1, true}, {"Run", 1, true}, {"Death", 1, false}};
        });
    }
    float Pitch(const char* path) const {
        float x = root->transform().Find(path)->localEulerAngles().x;
        return x > 180 ? x - 360 : x;
    }
    float Roll(const char* path) const { return root->transform().Find(path)->localEulerAngles().z; }
    GameObject* root = nullptr;
    PoseRig* rig = nullptr;
    Animator* anim = nullptr;
};

TEST_F(PoseRigTest, WalkingSwingsOppositeLegsAndRunningSwingsFasterAndWider) {
    StepSeconds(0.25f);  // a quarter stride: the peak of the swing
    EXPECT_NEAR(Pitch("Body/LegFL"), 25, 1.5f);
    EXPECT_NEAR(Pitch("Body/LegFR"), -25, 1.5f);
    EXPECT_NEAR(Pitch("Body/LegBR"), 25, 1.5f);

    anim->Play("Run", 0, 0);
    StepSeconds(0.125f);  // two strides a second: a quarter stride again
    EXPECT_NEAR(Pitch("Body/LegFL"), 40, 2.5f);
    EXPECT_NEAR(Pitch("Body/LegBL"), -40, 2.5f);
}

TEST_F(PoseRigTest, DeathTipsTheBodyOverAndItStaysDown) {
    Vector3 restPosition = root->transform().Find("Body")->localPosition();
    anim->Play("Death");
    StepSeconds(0.25f);
    float half = Roll("Body");
    EXPECT_GT(half, 20);
    EXPECT_LT(half, 70);
    StepSeconds(3);
    EXPECT_NEAR(Roll("Body"), 90, 1e-2);
    EXPECT_EQ(root->transform().Find("Body")->localPosition(), restPosition);  // Run's bob is gone
    EXPECT_NEAR(Pitch("Body/LegFL"), 0, 1e-3);                                 // legs back at rest
}

TEST_F(PoseRigTest, ClipPlayerPosesTooAndLeavesTheLastPoseWhenAClipEnds) {
    engine().Build([&] {
        auto& gate = Create("Gate");
        Create("Door", &gate.transform());
        auto& r = gate.AddComponent<PoseRig>();
        r.rules["Open"] = PoseRules::DoorOpen("Door", 80);
        auto& a = gate.AddComponent<Animation>();
        a.clips = {{"Open", 1, WrapMode::Once, {}}};
    });
    StepSeconds(1.5f);
    auto* door = engine().Find("Gate")->transform().Find("Door");
    EXPECT_NEAR(door->localEulerAngles().y, 80, 1e-2);
    EXPECT_FALSE(engine().Find("Gate")->GetComponent<Animation>()->isPlaying());
}

TEST_F(PoseRigTest, AMissingPartIsNamedOnce) {
    rig->rules["Walk"] = PoseRules::Walk({"Body/LegXX"}, {});
    Step(3);
    EXPECT_EQ(log().Count("PoseRig on 'Boar': no part 'Body/LegXX'"), 1);
}

}  // namespace

namespace {

// Two copies of a model share one set of rules; each poses its own parts, whichever clip
// each played first.
TEST_F(PoseRigTest, RigsSharingRulesEachPoseTheirOwnParts) {
    auto shared = std::make_shared<PoseRig::Rules>(rig->rules);
    rig->rules.clear();
    rig->sharedRules = shared;
    GameObject* other = nullptr;
    PoseRig* otherRig = nullptr;
    engine().Build([&] {
        other = &Create("Sow");
        auto& body = Create("Body", &other->transform());
        for (const char* leg : {"LegFL", "LegFR", "LegBL", "LegBR"})
            Create(leg, &body.transform());
        otherRig = &other->AddComponent<PoseRig>();
        otherRig->sharedRules = shared;
    });
    const PoseRig::Sample death{"Death", 1, 1}, walk{"Walk", 0.25f, 1};
    otherRig->Apply({&death, 1});  // the other first, and another clip
    rig->Apply({&walk, 1});
    EXPECT_NEAR(other->transform().Find("Body")->localEulerAngles().z, 90, 0.5f);
    EXPECT_NEAR(Roll("Body"), 0, 1e-3f);
    EXPECT_NEAR(std::abs(Pitch("Body/LegFL")), 25, 0.5f);
    EXPECT_NEAR(other->transform().Find("Body/LegFL")->localEulerAngles().x, 0, 1e-3f);
    otherRig->Apply({&walk, 1});  // a clip the first rig found its parts for
    EXPECT_NEAR(other->transform().Find("Body")->localEulerAngles().z, 0, 1e-3f);
    const float otherLeg = other->transform().Find("Body/LegFL")->localEulerAngles().x;
    EXPECT_NEAR(std::abs(otherLeg > 180 ? otherLeg - 360 : otherLeg), 25, 0.5f);
}

// A rig with shared rules may have rules of its own, naming a part the shared ones move and
// one they do not: each motion moves the part it names.
TEST_F(PoseRigTest, OwnRulesBesideSharedOnesMoveThePartsTheyName) {
    engine().Build([&] { Create("Tail", root->transform().Find("Body")); });
    rig->sharedRules = std::make_shared<PoseRig::Rules>(rig->rules);
    rig->rules.clear();
    PoseRule wag;
    wag.motions.push_back({"Body/Tail", PoseChannel::TurnY, PoseShape::Ramp, 30, 1, 0, 1});
    wag.motions.push_back({"Body", PoseChannel::TurnZ, PoseShape::Ramp, 10, 1, 0, 1});
    rig->rules["Wag"] = wag;
    const PoseRig::Sample walk{"Walk", 0.25f, 1}, wagging{"Wag", 1, 1};
    rig->Apply({&walk, 1});
    const PoseRig::Sample both[] = {walk, wagging};
    rig->Apply(both);
    EXPECT_NEAR(root->transform().Find("Body/Tail")->localEulerAngles().y, 30, 0.5f);
    EXPECT_NEAR(Roll("Body"), 10, 0.5f);
    EXPECT_NEAR(std::abs(Pitch("Body/LegFL")), 25, 0.5f);
    EXPECT_EQ(root->transform().Find("Body")->localPosition(), Vector3(0, 1, 0));
    rig->Apply({&walk, 1});  // the wag over: tail and body back at rest
    EXPECT_NEAR(root->transform().Find("Body/Tail")->localEulerAngles().y, 0, 1e-3f);
    EXPECT_NEAR(Roll("Body"), 0, 1e-3f);
}

// Past the handful of parts an animal has, more are found one at a time: each still moves
// by its own motion and goes back to rest, and the first ones keep theirs.
TEST_F(PoseRigTest, ARigWithManyPartsPosesEachOfThem) {
    const char* extra[] = {"Tail", "EarL", "EarR", "Jaw"};
    engine().Build([&] {
        for (const char* part : extra)
            Create(part, root->transform().Find("Body"));
    });
    rig->sharedRules = std::make_shared<PoseRig::Rules>(rig->rules);
    rig->rules.clear();
    PoseRule flick;
    for (int i = 0; i < 4; ++i)
        flick.motions.push_back(
            {std::string("Body/") + extra[i], PoseChannel::TurnY, PoseShape::Ramp, 10.0f * (i + 1), 1, 0, 1});
    rig->rules["Flick"] = flick;
    const PoseRig::Sample walk{"Walk", 0.25f, 1}, flicking{"Flick", 1, 1};
    const PoseRig::Sample both[] = {walk, flicking};
    rig->Apply(both);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(root->transform().Find(std::string("Body/") + extra[i])->localEulerAngles().y,
                    10.0f * (i + 1), 0.5f)
            << extra[i];
    EXPECT_NEAR(std::abs(Pitch("Body/LegFL")), 25, 0.5f);
    EXPECT_NEAR(std::abs(Pitch("Body/LegBL")), 25, 0.5f);
    rig->Apply({&walk, 1});
    for (const char* part : extra)
        EXPECT_NEAR(root->transform().Find(std::string("Body/") + part)->localEulerAngles().y, 0, 1e-3f)
            << part;
    EXPECT_NEAR(std::abs(Pitch("Body/LegFR")), 25, 0.5f);
}

}  // namespace
