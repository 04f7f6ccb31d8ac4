#include "platform/animation/Animation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include <fmt/format.h>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"

namespace engine {

namespace {
constexpr int kMaxPassesPerFrame = 64;  // a tiny looping clip in a long frame fires no storm
}

float AnimationState::place() const {
    if (clip->length <= 0) return 1;
    float n = time / clip->length;
    if (clip->wrapMode != WrapMode::Loop) return std::clamp(n, 0.0f, 1.0f);
    return n - std::floor(n);
}

void Animation::AddClip(AnimationClip c) {
    clips.push_back(std::move(c));
    EnsureStates();
}

void Animation::EnsureStates() {
    const size_t shared = sharedClips ? sharedClips->size() : 0;
    if (statesBuilt == shared + clips.size()) return;
    // Added clips move the states: the current one is kept by its place.
    const std::ptrdiff_t currentAt = current ? current - states.data() : -1;
    states.reserve(shared + clips.size());
    for (; statesBuilt < shared + clips.size(); ++statesBuilt) {
        AnimationState s;
        if (statesBuilt < shared)
            s.clip = std::shared_ptr<const AnimationClip>(sharedClips, &(*sharedClips)[statesBuilt]);
        else
            s.clip = std::make_shared<const AnimationClip>(clips[statesBuilt - shared]);
        states.push_back(std::move(s));
    }
    if (currentAt >= 0) current = &states[std::size_t(currentAt)];
}

AnimationState* Animation::Find(std::string_view name, bool warn) {
    EnsureStates();
    for (auto& s : states)
        if (s.clip->name == name) return &s;
    if (warn && Warn(std::string(name)))
        Debug::LogWarning(fmt::format("Animation on '{}': no clip '{}'", gameObject().name, name));
    return nullptr;
}

AnimationState* Animation::State(std::string_view name) {
    return Find(name, false);
}

void Animation::Restart(AnimationState& s) {
    s.time = 0;
    s.enabled = true;
    s.freshStart = true;
}

void Animation::Halt(AnimationState& s) {
    s.enabled = false;
    s.time = 0;
    s.weight = 0;
    s.fadeRate = 0;
    s.freshStart = false;
}

bool Animation::Play(std::string_view name) {
    AnimationState* s = Find(name, true);
    if (!s) return false;
    for (auto& other : states)
        if (&other != s && other.enabled) Halt(other);
    if (!s->enabled) Restart(*s);
    s->weight = 1;
    s->fadeRate = 0;
    current = s;
    return true;
}

bool Animation::Play() {
    EnsureStates();
    if (!clip.empty()) return Play(clip);
    if (states.empty()) return false;
    return Play(states.front().clip->name);
}

AnimationState* Animation::CrossFade(std::string_view name, float fadeLength) {
    if (fadeLength <= 0) return Play(name) ? current : nullptr;
    AnimationState* s = Find(name, true);
    if (!s) return nullptr;
    if (!s->enabled) {
        Restart(*s);
        s->weight = 0;
    }
    s->fadeTarget = 1;
    s->fadeRate = 1 / fadeLength;
    for (auto& other : states) {
        if (&other == s || !other.enabled) continue;
        other.fadeTarget = 0;
        other.fadeRate = 1 / fadeLength;
    }
    current = s;
    return s;
}

void Animation::Stop() {
    for (auto& s : states)
        Halt(s);
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* s = Find(name, true)) Halt(*s);
}

bool Animation::isPlaying() const {
    return std::any_of(states.begin(), states.end(), [](const AnimationState& s) { return s.enabled; });
}

bool Animation::IsPlaying(std::string_view name) const {
    return std::any_of(states.begin(), states.end(),
                       [name](const AnimationState& s) { return s.enabled && s.clip->name == name; });
}

const std::string& Animation::currentClip() const {
    static const std::string none;
    return current ? current->clip->name : none;
}

float Animation::time() const {
    return current ? current->time : 0;
}

float Animation::normalizedTime() const {
    return current ? current->normalizedTime() : 0;
}

void Animation::Start() {
    if (playAutomatically && !isPlaying()) Play();
}

void Animation::Advance(AnimationState& s, float dt, std::vector<Due>& due) {
    const AnimationClip& clip = *s.clip;
    const float len = clip.length;
    const float t0 = s.time;
    float t1 = t0 + dt * s.speed;
    const bool fresh = s.freshStart;
    s.freshStart = false;
    auto inWindow = [&](float at) { return (at > t0 || (fresh && at >= t0)) && at <= t1; };
    if (clip.wrapMode == WrapMode::Loop && len > 0) {
        int first = static_cast<int>(std::floor(t0 / len));
        int last = std::min(static_cast<int>(std::floor(t1 / len)), first + kMaxPassesPerFrame);
        for (int pass = first; pass <= last; ++pass)
            for (const auto& e : clip.events) {
                float at = pass * len + std::clamp(e.time, 0.0f, len);
                if (inWindow(at)) due.push_back({at, e});
            }
    } else {
        t1 = std::min(t1, std::max(len, 0.0f));
        for (const auto& e : clip.events)
            if (float at = std::clamp(e.time, 0.0f, len); inWindow(at)) due.push_back({at, e});
    }
    s.time = t1;
    if (s.fadeRate > 0) {
        s.weight = s.weight < s.fadeTarget ? std::min(s.fadeTarget, s.weight + s.fadeRate * dt)
                                           : std::max(s.fadeTarget, s.weight - s.fadeRate * dt);
        if (s.weight == s.fadeTarget) s.fadeRate = 0;
    }
}

bool Animation::Warn(const std::string& what) {
    if (!warned) warned = std::make_unique<std::set<std::string, std::less<>>>();
    return warned->insert(what).second;
}

void Animation::Pose() {
    // A model without a rig is searched again only once its object gains a component.
    if (!rig) {
        const size_t count = gameObject().Components().size();
        if (count == rigSearchedAt) return;
        rigSearchedAt = count;
        rig = GetComponent<PoseRig>();
        if (!rig) return;
    }
    // A few clips play at once: they go on the stack, so posing allocates nothing.
    constexpr std::size_t kOnStack = 8;
    std::array<PoseRig::Sample, kOnStack> onStack;
    std::vector<PoseRig::Sample> onHeap;
    std::size_t playing = 0;
    for (const auto& s : states)
        if (s.enabled) {
            const PoseRig::Sample sample{s.clip->name, s.place(), s.weight};
            if (playing < kOnStack) {
                onStack[playing] = sample;
            } else {
                if (onHeap.empty()) onHeap.assign(onStack.begin(), onStack.end());
                onHeap.push_back(sample);
            }
            ++playing;
        }
    rig->Apply(onHeap.empty() ? std::span<const PoseRig::Sample>(onStack.data(), playing)
                              : std::span<const PoseRig::Sample>(onHeap));
}

int Animation::HoldPhase() const {
    // The names up the hierarchy: a model's own part is often named alike in every copy.
    size_t h = 0;
    for (const Transform* t = &transform(); t; t = t->parent())
        h = h * 31 + std::hash<std::string>{}(t->gameObject().name);
    return int(h % kHeldFrames);
}

bool Animation::OnOwnFrame() {
    if (holdPhase < 0) holdPhase = HoldPhase();
    return (Time::frameCount() + holdPhase) % kHeldFrames == 0;
}

bool Animation::Stops(const AnimationState& s) {
    const bool faded = s.fadeTarget == 0 && s.fadeRate == 0 && s.weight == 0;
    const bool ended = s.clip->wrapMode == WrapMode::Once && s.time >= s.clip->length;
    return faded || ended;
}

void Animation::Update() {
    EnsureStates();
    float dt = Time::deltaTime();
    if (dt <= 0 || !isPlaying()) return;
    // Nobody sees a held model move: its clips take a few frames' time in one go. Each model
    // takes its turn on a frame of its own (from its names, so a run repeats), or a whole herd
    // held at once would make every fourth frame heavy.
    if (holdPose && !OnOwnFrame()) {
        heldTime += dt;
        return;
    }
    dt += heldTime;
    heldTime = 0;
    std::vector<Due> due;
    bool stopping = false;
    for (auto& s : states)
        if (s.enabled) {
            Advance(s, dt, due);
            stopping = stopping || Stops(s);
        }
    if (!holdPose && (!stepPose || stopping || OnOwnFrame())) Pose();
    // After posing, so a clip that ran out leaves its last pose.
    for (auto& s : states)
        if (s.enabled && Stops(s)) Halt(s);
    // Last: a handler may play, stop or cross-fade.
    if (due.empty()) return;
    std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.at < b.at; });
    Ref<GameObject> self(&gameObject());
    for (const Due& d : due) {
        if (!self || !self->activeInHierarchy()) break;
        if (self->SendMessage(d.event.message, d.event.argument) == 0 && Warn(d.event.message))
            Debug::LogWarning(
                fmt::format("Animation event '{}' on '{}' has no receiver", d.event.message, self->name));
    }
}

}  // namespace engine
