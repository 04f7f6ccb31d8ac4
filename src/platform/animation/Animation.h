// The clip player: plays clips by name, cross-fades between them, reports what is playing
// and sends each clip's events. It advances in Update by the scaled frame time, so it
// stands still at time scale 0. With a PoseRig on the object (or set in `rig`) it also
// poses the model by the rule of each playing clip.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/ClipName.h"
#include "platform/animation/PoseRig.h"
#include "platform/engine/Behaviour.h"

namespace engine {

class Animation : public Behaviour {
public:
    // Authored with the model (the flags first, where they pack into the behaviour's own).
    bool playAutomatically : 1 = true;  // plays `clip` at Start
    // Set by game code for a model too far away to see move: its parts keep the pose they
    // have until it is cleared, and its clips run on in steps of a few frames at a time
    // (their events and ends come up to kHeldFrames - 1 frames late).
    bool holdPose : 1 = false;
    static constexpr int kHeldFrames = 4;
    // Set by game code for a model far enough that a coarser motion goes unseen: its clips
    // run on every frame as ever (events and ends on time), but its parts are posed only on
    // one frame in kHeldFrames, and on the frame a clip stops, so it comes to rest as posed.
    bool stepPose : 1 = false;

private:
    // What a held model's frame reads lies on the player's first two lines: the flags, its
    // saved-up time, the shared clips its states are checked against, and the two states.
    bool hasExtra : 1 = false;  // states past the first two were made (they never go again)
    int8_t holdPhase = -1;      // which of every kHeldFrames frames a held model steps on
    float heldTime = 0;         // seconds saved up while the pose is held

public:
    // Clips every copy of a model plays alike, held once for all of them; they come before
    // `clips`.
    std::shared_ptr<const std::vector<AnimationClip>> sharedClips;

private:
    // The states of the clips playing, or last played: two fit in the player itself (one
    // clip, or a cross-fade between two); more go in a block with room for every clip.
    static constexpr size_t kInlineStates = 2;
    std::array<AnimationState, kInlineStates> firstStates;

public:
    std::vector<AnimationClip> clips;  // the clips it can play
    // (`clip` and `rig` are authored too: they come last, after what every frame reads.)

    void AddClip(AnimationClip c);
    // Plays the clip alone at full weight. A clip that is already playing carries on from
    // where it is; a stopped one starts from 0. False (and a warning) for an unknown name.
    bool Play(std::string_view name);
    bool Play();  // the default clip
    // Fades the clip in over fadeLength seconds and every other playing clip out; the others
    // stop when their weight reaches 0. Returns the clip's state, null for an unknown name.
    AnimationState* CrossFade(std::string_view name, float fadeLength = 0.3f);
    void Stop();
    void Stop(std::string_view name);

    bool isPlaying() const;
    bool IsPlaying(std::string_view name) const;
    // Null for an unknown clip. The player keeps a state only for the clips it is playing (and
    // the last few it played): the handle stays the clip's while it plays, until a clip is
    // added; a stopped clip's state may be handed to the next clip played.
    AnimationState* State(std::string_view name);
    const std::string& currentClip() const;  // the last clip played or faded to
    float time() const;                      // of the current clip
    float normalizedTime() const;

    void Start() override;
    void Update() override;

private:
    struct Due {
        float at;
        AnimationEvent event;  // a copy: a handler may add clips
    };
    size_t ClipCount() const;
    // Null past the end.
    const AnimationClip* ClipAt(size_t i) const {
        const size_t shared = sharedClips ? sharedClips->size() : 0;
        if (i < shared) return sharedClips->data() + i;
        i -= shared;
        return i < clips.size() ? clips.data() + i : nullptr;
    }
    int IndexOf(std::string_view name) const;  // of the clip, -1 for none
    size_t ExtraCount() const { return hasExtra ? rare->extraStates.size() : 0; }
    size_t SlotCount() const { return kInlineStates + ExtraCount(); }
    AnimationState& Slot(size_t i) {
        return i < kInlineStates ? firstStates[i] : rare->extraStates[i - kInlineStates];
    }
    const AnimationState& Slot(size_t i) const {
        return i < kInlineStates ? firstStates[i] : rare->extraStates[i - kInlineStates];
    }
    void Rebind();  // points the states at their clips again, after the lists changed
    AnimationState* Bind(int clipIndex);
    // The clip's state; for a clip without one, a state of its own when `bind`, else null.
    AnimationState* Find(std::string_view name, bool warn, bool bind);
    template <class F>
    void ForEachPlaying(F&& f);
    const AnimationState* CurrentState() const;
    static void Restart(AnimationState& s);
    static void Halt(AnimationState& s);
    void Advance(AnimationState& s, float dt, std::vector<Due>& due);
    int HoldPhase() const;
    bool OnOwnFrame();  // the one frame in kHeldFrames a held or stepped model takes its turn
    static bool Stops(const AnimationState& s);
    void Pose();
    bool Warn(const std::string& what);  // true the first time it is told of this

    // ---- run-time ----
    // What few players need, made the first time one does.
    struct Rare {
        std::vector<AnimationState> extraStates;    // past the first two
        std::set<std::string, std::less<>> warned;  // what it has warned of
    };
    std::unique_ptr<Rare> rare;
    int16_t current = -1;        // the clip last played or faded to
    uint32_t rigSearchedAt = 0;  // the object's component count when last searched for a rig

public:
    ClipName clip;     // played at Start when playAutomatically; empty: the first clip
    Ref<PoseRig> rig;  // empty: the PoseRig on this object, if any
};

}  // namespace engine
