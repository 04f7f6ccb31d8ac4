#include "platform/animation/Animation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <utility>

#include <fmt/format.h>

#include "platform/animation/PoseBatch.h"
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
    Rebind();
}

size_t Animation::ClipCount() const {
    return (sharedClips ? sharedClips->size() : 0) + clips.size();
}

int Animation::IndexOf(std::string_view name) const {
    for (size_t i = 0, n = ClipCount(); i < n; ++i)
        if (ClipAt(i)->name == name) return static_cast<int>(i);
    return -1;
}

void Animation::Rebind() {
    // Clips added, or the lists replaced, may have moved the clips: a state follows its clip's
    // place in the list, and one whose place is gone is let go. Most frames nothing moved.
    auto moved = [this](const AnimationState& s) { return s.clip && s.clip != ClipAt(s.clipIndex); };
    if (ExtraCount() == 0 && !moved(firstStates[0]) && !moved(firstStates[1])) return;
    for (size_t i = 0; i < SlotCount(); ++i) {
        AnimationState& s = Slot(i);
        if (!moved(s)) continue;
        if (const AnimationClip* c = ClipAt(s.clipIndex))
            s.clip = c;
        else
            s = AnimationState{};
    }
}

AnimationState* Animation::Bind(int clipIndex) {
    // A state no clip has, else one whose clip has stopped.
    AnimationState* slot = nullptr;
    for (size_t i = 0; i < SlotCount() && !slot; ++i)
        if (!Slot(i).clip) slot = &Slot(i);
    for (size_t i = 0; i < SlotCount() && !slot; ++i)
        if (!Slot(i).enabled) slot = &Slot(i);
    if (!slot) {
        // Every state plays a clip of its own: room for all the clips, so that none moves
        // again until a clip is added.
        const size_t room = ClipCount() - kInlineStates;
        if (!rare) rare = std::make_unique<Rare>();
        const size_t had = rare->extraStates.size();
        rare->extraStates.resize(room);
        hasExtra = !rare->extraStates.empty();
        slot = &rare->extraStates[had];
    }
    *slot = AnimationState{};
    slot->clip = ClipAt(static_cast<size_t>(clipIndex));
    slot->clipIndex = static_cast<uint16_t>(clipIndex);
    return slot;
}

AnimationState* Animation::Find(std::string_view name, bool warn, bool bind) {
    Rebind();
    for (size_t i = 0; i < SlotCount(); ++i)
        if (AnimationState& s = Slot(i); s.clip && s.clip->name == name) return &s;
    if (const int index = IndexOf(name); index >= 0) return bind ? Bind(index) : nullptr;
    if (warn && Warn(std::string(name)))
        Debug::LogWarning(fmt::format("Animation on '{}': no clip '{}'", gameObject().name, name));
    return nullptr;
}

const AnimationState* Animation::CurrentState() const {
    for (size_t i = 0; i < SlotCount(); ++i)
        if (const AnimationState& s = Slot(i); s.clip && s.clipIndex == current) return &s;
    return nullptr;
}

AnimationState* Animation::State(std::string_view name) {
    return Find(name, false, true);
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
    AnimationState* s = Find(name, true, false);
    if (!s) {
        if (IndexOf(name) < 0) return false;  // warned
        // The others stop first: their states are free for it.
        Stop();
        s = Bind(IndexOf(name));
    }
    for (size_t i = 0; i < SlotCount(); ++i)
        if (AnimationState& other = Slot(i); &other != s && other.enabled) Halt(other);
    if (!s->enabled) Restart(*s);
    s->weight = 1;
    s->fadeRate = 0;
    current = static_cast<int16_t>(s->clipIndex);
    return true;
}

bool Animation::Play() {
    if (!clip.empty()) return Play(clip);
    if (ClipCount() == 0) return false;
    return Play(ClipAt(0)->name);
}

AnimationState* Animation::CrossFade(std::string_view name, float fadeLength) {
    if (fadeLength <= 0) return Play(name) ? Find(name, false, false) : nullptr;
    AnimationState* s = Find(name, true, true);
    if (!s) return nullptr;
    if (!s->enabled) {
        Restart(*s);
        s->weight = 0;
    }
    s->fadeTarget = 1;
    s->fadeRate = 1 / fadeLength;
    for (size_t i = 0; i < SlotCount(); ++i) {
        AnimationState& other = Slot(i);
        if (&other == s || !other.enabled) continue;
        other.fadeTarget = 0;
        other.fadeRate = 1 / fadeLength;
    }
    current = static_cast<int16_t>(s->clipIndex);
    return s;
}

void Animation::Stop() {
    for (size_t i = 0; i < SlotCount(); ++i)
        Halt(Slot(i));
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* s = Find(name, true, false)) Halt(*s);
}

bool Animation::isPlaying() const {
    for (size_t i = 0; i < SlotCount(); ++i)
        if (Slot(i).enabled) return true;
    return false;
}

bool Animation::IsPlaying(std::string_view name) const {
    for (size_t i = 0; i < SlotCount(); ++i)
        if (const AnimationState& s = Slot(i); s.enabled)
            if (const AnimationClip* c = ClipAt(s.clipIndex); c && c->name == name) return true;
    return false;
}

const std::string& Animation::currentClip() const {
    static const std::string none;
    const AnimationClip* c = current >= 0 ? ClipAt(static_cast<size_t>(current)) : nullptr;
    return c ? c->name : none;
}

float Animation::time() const {
    const AnimationState* s = CurrentState();
    return s ? s->time : 0;
}

float Animation::normalizedTime() const {
    const AnimationState* s = CurrentState();
    const AnimationClip* c = current >= 0 ? ClipAt(static_cast<size_t>(current)) : nullptr;
    if (!s || !c) return 0;
    return c->length > 0 ? s->time / c->length : 1;
}

template <class F>
void Animation::ForEachPlaying(F&& f) {
    // In the clips' order, the order their events and motions have always been taken in.
    if (ExtraCount() == 0) {
        AnimationState *a = &firstStates[0], *b = &firstStates[1];
        if (a->enabled && b->enabled && b->clipIndex < a->clipIndex) std::swap(a, b);
        if (a->enabled) f(*a);
        if (b->enabled) f(*b);
        return;
    }
    // More than two: a handful of states, so a pass each finds the next.
    int last = -1;
    for (;;) {
        AnimationState* next = nullptr;
        for (size_t i = 0; i < SlotCount(); ++i)
            if (AnimationState& s = Slot(i);
                s.enabled && s.clipIndex > last && (!next || s.clipIndex < next->clipIndex))
                next = &s;
        if (!next) return;
        last = next->clipIndex;
        f(*next);
    }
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
    if (!rare) rare = std::make_unique<Rare>();
    return rare->warned.insert(what).second;
}

void Animation::Pose() {
    // A model without a rig is searched again only once its object gains a component.
    if (!rig) {
        const auto count = static_cast<uint32_t>(gameObject().Components().size());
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
    const AnimationClip* shared = sharedClips ? sharedClips->data() : nullptr;
    const AnimationClip* sharedEnd = sharedClips ? shared + sharedClips->size() : nullptr;
    bool allShared = true;
    ForEachPlaying([&](const AnimationState& s) {
        const std::less<const AnimationClip*> before;
        allShared = allShared && !before(s.clip, shared) && before(s.clip, sharedEnd);
        const PoseRig::Sample sample{s.clip->name, s.place(), s.weight};
        if (playing < kOnStack) {
            onStack[playing] = sample;
        } else {
            if (onHeap.empty()) onHeap.assign(onStack.begin(), onStack.end());
            onHeap.push_back(sample);
        }
        ++playing;
    });
    const auto samples = onHeap.empty() ? std::span<const PoseRig::Sample>(onStack.data(), playing)
                                        : std::span<const PoseRig::Sample>(onHeap);
    // A stepped model is posed with the others once the behaviours have run, when its clips
    // are shared ones: their names stay put however this player's own list changes meanwhile.
    if (stepPose && playing <= PoseBatch::kMostClips && allShared && shared)
        if (Engine* engine = Engine::CurrentOrNull()) {
            PoseBatch::Of(*engine).Put(rig, samples, sharedClips);
            return;
        }
    rig->Apply(samples);
}

int Animation::HoldPhase() const {
    // The names up the hierarchy: a model's own part is often named alike in every copy.
    size_t h = 0;
    for (const Transform* t = &transform(); t; t = t->parent())
        h = h * 31 + std::hash<std::string>{}(t->gameObject().name);
    return int(h % kHeldFrames);
}

bool Animation::OnOwnFrame() {
    if (holdPhase < 0) holdPhase = static_cast<int8_t>(HoldPhase());
    return (Time::frameCount() + holdPhase) % kHeldFrames == 0;
}

bool Animation::Stops(const AnimationState& s) {
    const bool faded = s.fadeTarget == 0 && s.fadeRate == 0 && s.weight == 0;
    const bool ended = s.clip->wrapMode == WrapMode::Once && s.time >= s.clip->length;
    return faded || ended;
}

void Animation::Update() {
    // One that is to pose now asks for its rig while its clips are worked: the rig lies
    // elsewhere on the heap, and what it reads hangs on it. The rig's handle is on a line
    // that the frame of a held or stepped model leaves be; a stepped one asks only for what
    // says its rig is there on its own frame, as its pose waits for the batch, which asks for
    // the rig itself.
    if (!holdPose && !stepPose) {
        if (const PoseRig* r = rig.RawUnchecked()) {
            engine::Prefetch(rig.LifeUnchecked().get());  // what says the rig is there
            PoseRig::Prefetch(r);
        }
    } else if (!holdPose && holdPhase >= 0 && OnOwnFrame()) {
        engine::Prefetch(rig.LifeUnchecked().get());  // the batch keeps a handle
    }
    Rebind();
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
    ForEachPlaying([&](AnimationState& s) {
        Advance(s, dt, due);
        stopping = stopping || Stops(s);
    });
    if (!holdPose && (!stepPose || stopping || OnOwnFrame())) Pose();
    // After posing, so a clip that ran out leaves its last pose.
    for (size_t i = 0; i < SlotCount(); ++i)
        if (AnimationState& s = Slot(i); s.enabled && Stops(s)) Halt(s);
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
