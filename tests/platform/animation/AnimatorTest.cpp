/*
 * Steps an Animator through game time and checks which state it reports, how far into that state
 * it is, and what it logs. The fixture builds one object with looping and one-shot states,
 * parameters and transitions; each test then sets parameters or asks for a state directly.
 * Progress is counted in clip lengths, so an expected value is the seconds played divided by the
 * state's length.
 */
#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class AnimatorTest : public testing_support::EngineTest {
protected:
    AnimatorTest() {
        engine().Build([&] {
            auto& o = Create("Hunter");
            anim = &o.AddComponent<Animator>();
            // Each state gives its length in seconds and whether it loops; the lengths are the
            // divisors behind the normalised times expected below.
            anim->states = {{"Idle", 2, true}, {"Walk", 1, true}, {"Die", 2, false}};
            anim->parameters = {{"Speed", AnimatorParameterType::Float},
                                {"Dead", AnimatorParameterType::Trigger},
                                {"Armed", AnimatorParameterType::Bool, 1}};
            // Idle and Walk fade into each other over 0.25 s as Speed crosses 0.1, while Die has a
            // fade of 0 and is entered without one.
            anim->transitions = {
                {"Idle", "Walk", {{"Speed", AnimatorConditionMode::Greater, 0.1f}}, 0.25f},
                {"Walk", "Idle", {{"Speed", AnimatorConditionMode::Less, 0.1f}}, 0.25f},
                {"", "Die", {{"Dead", AnimatorConditionMode::If}}, 0},
            };
        });
    }
    AnimatorStateInfo Now() const { return anim->GetCurrentStateInfo(0); }
    Animator* anim = nullptr;
};

TEST_F(AnimatorTest, NormalisedTimeIsHalfAfterHalfAClipAndGrowsPastOneWithoutLoop) {
    EXPECT_TRUE(Now().IsName("Idle"));
    EXPECT_EQ(Now().normalizedTime, 0);
    StepSeconds(1);
    EXPECT_NEAR(Now().normalizedTime, 0.5f, 1e-3);

    anim->Play("Die");
    StepSeconds(3);
    EXPECT_TRUE(Now().IsName("Die"));
    EXPECT_NEAR(Now().normalizedTime, 1.5f, 1e-3);

    Time::SetTimeScale(0);
    StepSeconds(1);
    EXPECT_NEAR(Now().normalizedTime, 1.5f, 1e-3);
    Time::SetTimeScale(1);
    // The speed multiplies the clock: 1 s at speed 2 covers 2 s of a 2 s clip, so 1.5 becomes 2.5.
    anim->speed = 2;
    StepSeconds(1);
    EXPECT_NEAR(Now().normalizedTime, 2.5f, 1e-3);
}

TEST_F(AnimatorTest, CrossFadeStartsAtTheGivenNormalisedTimeAndSwitchesAtTheEnd) {
    anim->SetFloat("Speed", 3);  // so that Walk has no reason to go back to Idle
    anim->CrossFade("Walk", 0.25f, -1, 0.5f);
    EXPECT_TRUE(Now().IsName("Idle"));  // still leaving Idle
    EXPECT_TRUE(anim->GetNextStateInfo(0).IsName("Walk"));
    StepSeconds(0.1f);
    EXPECT_TRUE(anim->IsInTransition(0));
    StepSeconds(0.15f);
    EXPECT_FALSE(anim->IsInTransition(0));
    EXPECT_TRUE(Now().IsName("Walk"));
    EXPECT_NEAR(Now().normalizedTime, 0.75f, 1e-3);  // 0.5 + 0.25 s of a 1 s clip

    // the default normalised time keeps a state that is already playing where it is
    StepSeconds(0.1f);
    anim->CrossFade("Walk", 0.25f);
    EXPECT_FALSE(anim->IsInTransition(0));
    EXPECT_NEAR(Now().normalizedTime, 0.85f, 1e-3);
    anim->Play("Walk", 0, 0);
    EXPECT_EQ(Now().normalizedTime, 0);
}

TEST_F(AnimatorTest, ParametersDriveTheTransitions) {
    anim->SetFloat("Speed", 3);
    Step();
    EXPECT_TRUE(anim->GetNextStateInfo(0).IsName("Walk"));
    // Longer than the 0.25 s fade, so Walk is now the current state and no longer just the next
    // one.
    StepSeconds(0.3f);
    EXPECT_TRUE(Now().IsName("Walk"));
    EXPECT_TRUE(anim->GetBool("Armed"));  // declared true

    anim->SetTrigger("Dead");  // from any state, at once, and the trigger is used up
    Step();
    EXPECT_TRUE(Now().IsName("Die"));
    EXPECT_FALSE(anim->GetBool("Dead"));
    StepSeconds(0.5f);
    EXPECT_TRUE(Now().IsName("Die"));  // "any state" does not restart the state it is in
    // 0.5 s of a 2 s clip is 0.25, and the frame stepped after the trigger adds up to 1/120 of the
    // clip; restarting on every frame would hold the value near 0.
    EXPECT_NEAR(Now().normalizedTime, 0.5f / 2 + 1 / 120.0f, 0.01f);
}

TEST_F(AnimatorTest, UnknownNamesWarnOnce) {
    anim->SetFloat("Sped", 1);
    anim->SetFloat("Sped", 2);
    anim->SetBool("Speed", true);
    anim->Play("Run");
    Step();
    EXPECT_EQ(log().Count("Animator on 'Hunter': parameter 'Sped' does not exist"), 1);
    EXPECT_EQ(log().Count("Animator on 'Hunter': parameter 'Speed' is a float, not a bool"), 1);
    EXPECT_EQ(log().Count("Animator on 'Hunter': no state 'Run'"), 1);
    EXPECT_TRUE(Now().IsName("Idle"));
    // Read after the warnings are counted, so this lookup of a missing name has no part in the
    // count of 1.
    EXPECT_EQ(anim->GetFloat("Sped"), 0);
}

}  // namespace
