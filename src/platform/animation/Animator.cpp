/*
 * Moves a model between named states and poses it for the time reached in each. Play and CrossFade
 * write the shared pair `current` and `next`; Update advances their times, ends a finished fade,
 * then looks for a transition to fire and hands one or two samples to the rig. A fade starts only
 * from a valid current state, so while `fading` is set both state indices can be used unchecked.
 */
#include "platform/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"

namespace engine {

namespace {
constexpr float kTimeEpsilon = 1e-5f;  // a 0.25 s fade at 60 fps ends in its 15th frame, not the 16th
}

// Sets up once, on the first call. Play and CrossFade call this before choosing a state, so the
// default state set here can't overwrite their choice when Awake comes later.
AnimatorParameters& Animator::Params() {
    if (!ready) {
        // A builder may set parameters before Awake.
        ready = true;
        params.owner = gameObject().name;
        for (const auto& p : parameters)
            params.Declare(p);
        if (current.state < 0 && !states.empty()) current = {0, 0};
    }
    return params;
}

void Animator::Awake() {
    Params();
}

int Animator::IndexOf(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

void Animator::WarnOnce(const std::string& text) const {
    if (warned.insert(text).second) Debug::LogWarning(text);
}

// The default layer of -1 passes without a word; a layer above 0 is warned about, but the call
// still acts on layer 0.
void Animator::CheckLayer(int layer) const {
    if (layer > 0)
        WarnOnce(fmt::format("Animator on '{}': only layer 0 exists (asked for layer {})", gameObject().name,
                             layer));
}

int Animator::Resolve(std::string_view name, int layer) const {
    CheckLayer(layer);
    int i = IndexOf(name);
    if (i < 0) WarnOnce(fmt::format("Animator on '{}': no state '{}'", gameObject().name, name));
    return i;
}

// Half of a 2 s clip gives 1 s. kKeepTime is infinite and gives 0: a state that wasn't playing
// begins at its start.
float Animator::StartTime(int state, float normalizedTime) const {
    return std::isfinite(normalizedTime) ? normalizedTime * states[static_cast<size_t>(state)].length : 0;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    Params();
    int i = Resolve(state, layer);
    if (i < 0) return;
    bool keep = !std::isfinite(normalizedTime);
    // The incoming state takes over with the time it has reached. If the current state is asked
    // for instead, neither branch runs and only the fade is dropped.
    if (fading && next.state == i && keep) {
        current = next;
    } else if (!(keep && current.state == i)) {
        current = {i, StartTime(i, normalizedTime)};
    }
    fading = false;
}

void Animator::CrossFade(std::string_view state, float transitionDuration, int layer, float normalizedTime) {
    Params();
    int i = Resolve(state, layer);
    if (i < 0) return;
    bool keep = !std::isfinite(normalizedTime);
    // Asking every frame for the state already being headed for must not restart its fade.
    if (keep && ((fading && next.state == i) || (!fading && current.state == i))) return;
    if (fading) current = next;  // a new fade starts from where the last was heading
    if (transitionDuration <= 0 || current.state < 0) {
        fading = false;
        current = {i, StartTime(i, normalizedTime)};
        return;
    }
    next = {i, StartTime(i, normalizedTime)};
    fading = true;
    fadeElapsed = 0;
    fadeDuration = transitionDuration;
}

AnimatorStateInfo Animator::Info(const Playing& p) const {
    if (p.state < 0) return {};
    const AnimatorState& s = states[static_cast<size_t>(p.state)];
    return {s.name, s.length > 0 ? p.time / s.length : 1, s.length, s.loop, s.speed};
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
    CheckLayer(layer);
    return Info(current);
}

AnimatorStateInfo Animator::GetNextStateInfo(int layer) const {
    CheckLayer(layer);
    return fading ? Info(next) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int /*layer*/) const {
    return fading;
}

float Animator::Place(const Playing& p) const {
    const AnimatorState& s = states[static_cast<size_t>(p.state)];
    float n = s.length > 0 ? p.time / s.length : 1;
    return s.loop ? n - std::floor(n) : std::clamp(n, 0.0f, 1.0f);
}

void Animator::CheckTransitions() {
    if (current.state < 0) return;
    const AnimatorState& from = states[static_cast<size_t>(current.state)];
    // Grows across the passes of a loop, so an exitTime of 0.9 is still met at 1.2, early in the
    // second pass.
    float n = Info(current).normalizedTime;
    for (const auto& t : transitions) {
        if (!t.from.empty() && t.from != from.name) continue;
        if (t.to == from.name && t.from.empty()) continue;  // "any state" never re-enters itself
        if (t.hasExitTime && n < t.exitTime) continue;
        if (!std::all_of(t.conditions.begin(), t.conditions.end(),
                         [this](const AnimatorCondition& c) { return params.Holds(c); }))
            continue;
        // Cleared only when the whole transition holds: a trigger set while another condition
        // fails stays set and waits.
        params.ConsumeTriggers(t.conditions);
        // Time 0 rather than kKeepTime, so a transition naming the same state at both ends
        // restarts it.
        CrossFade(t.to, t.duration, 0, 0);
        return;
    }
}

// With motions at 0, 2 and 5, a parameter of 3 picks the one at 2. On a tie the earlier motion
// wins. The view points into `states`.
std::string_view Animator::RuleOf(int state) {
    const AnimatorState& s = states[static_cast<size_t>(state)];
    if (s.motionParameter.empty() || s.motions.empty()) return s.name;
    const float v = params.GetFloat(s.motionParameter);
    const AnimatorMotion* best = &s.motions.front();
    for (const AnimatorMotion& m : s.motions)
        if (std::fabs(m.value - v) < std::fabs(best->value - v)) best = &m;
    return best->rule;
}

void Animator::Pose() {
    if (!rig) rig = GetComponent<PoseRig>();
    if (!rig || current.state < 0) return;
    // 0.1 s into a 0.25 s fade gives 0.4, so the old state weighs 0.6 and the new one 0.4.
    float blend = fading && fadeDuration > 0 ? std::clamp(fadeElapsed / fadeDuration, 0.0f, 1.0f) : 0;
    PoseRig::Sample playing[2] = {
        {RuleOf(current.state), Place(current), 1 - blend},
        {fading ? RuleOf(next.state) : std::string_view(), fading ? Place(next) : 0, blend},
    };
    rig->Apply(std::span<const PoseRig::Sample>(playing, fading ? 2 : 1));
}

void Animator::Update() {
    Params();
    if (current.state < 0) return;
    const float dt = Time::deltaTime() * speed;
    if (dt <= 0) return;
    current.time += dt * states[static_cast<size_t>(current.state)].speed;
    if (fading) {
        next.time += dt * states[static_cast<size_t>(next.state)].speed;
        fadeElapsed += dt;
        if (fadeElapsed + kTimeEpsilon >= fadeDuration) {
            current = next;
            fading = false;
        }
    }
    // Transitions wait while a fade runs, and are checked in the very frame it ends.
    if (!fading) CheckTransitions();
    Pose();
}

}  // namespace engine
