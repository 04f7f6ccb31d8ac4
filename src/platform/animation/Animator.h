// The state machine: named states with a clip length, parameters the game sets, and
// transitions that fire on them. One layer (layer 0). It advances in Update by the scaled
// frame time times `speed`, so it stands still at time scale 0; with a PoseRig it poses the
// model by the rule named after each state, or by the motion a parameter picks for it.
//
// During a cross-fade the current state is still the one being left; GetNextStateInfo gives
// the one coming in, and it becomes current when the fade ends. Play switches at once.
#pragma once

#include <limits>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimatorParameters.h"
#include "platform/animation/AnimatorTypes.h"
#include "platform/animation/PoseRig.h"
#include "platform/engine/Behaviour.h"

namespace engine {

class Animator : public Behaviour {
public:
    // "Keep": a state that is already playing carries on from where it is; another starts at 0.
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    // Authored with the model.
    std::vector<AnimatorState> states;  // the first is the one it starts in
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorTransition> transitions;  // checked in order; the first that holds fires
    float speed = 1;                              // 0 freezes the animator
    Ref<PoseRig> rig;                             // empty: the PoseRig on this object, if any

    void SetFloat(std::string_view name, float value) { Params().SetFloat(name, value); }
    float GetFloat(std::string_view name) { return Params().GetFloat(name); }
    void SetBool(std::string_view name, bool value) { Params().SetBool(name, value); }
    bool GetBool(std::string_view name) { return Params().GetBool(name); }
    void SetInteger(std::string_view name, int value) { Params().SetInteger(name, value); }
    int GetInteger(std::string_view name) { return Params().GetInteger(name); }
    void SetTrigger(std::string_view name) { Params().SetTrigger(name); }
    void ResetTrigger(std::string_view name) { Params().ResetTrigger(name); }

    bool HasState(std::string_view name) const { return IndexOf(name) >= 0; }
    // Jumps to the state now. normalizedTime places it in its clip (0 start, 1 end).
    void Play(std::string_view state, int layer = -1, float normalizedTime = kKeepTime);
    // Blends to the state over transitionDuration seconds.
    void CrossFade(std::string_view state, float transitionDuration, int layer = -1,
                   float normalizedTime = kKeepTime);

    AnimatorStateInfo GetCurrentStateInfo(int layer) const;
    AnimatorStateInfo GetNextStateInfo(int layer) const;  // empty name when not in a transition
    bool IsInTransition(int layer) const;

    void Awake() override;
    void Update() override;

private:
    struct Playing {
        int state = -1;
        float time = 0;  // seconds into the state; grows across passes
    };
    AnimatorParameters& Params();
    int IndexOf(std::string_view name) const;
    int Resolve(std::string_view name, int layer) const;  // warns on a bad name or layer
    void CheckLayer(int layer) const;
    void WarnOnce(const std::string& text) const;
    AnimatorStateInfo Info(const Playing& p) const;
    float Place(const Playing& p) const;
    float StartTime(int state, float normalizedTime) const;
    void CheckTransitions();
    void Pose();
    std::string_view RuleOf(int state);  // the pose rule the state plays now

    // ---- run-time ----
    AnimatorParameters params;
    bool ready = false;
    Playing current;
    Playing next;
    bool fading = false;
    float fadeElapsed = 0;
    float fadeDuration = 0;
    mutable std::set<std::string, std::less<>> warned;
};

}  // namespace engine
