// The clip player: plays clips by name, cross-fades between them, reports what is playing
// and sends each clip's events. It advances in Update by the scaled frame time, so it
// stands still at time scale 0. With a PoseRig on the object (or set in `rig`) it also
// poses the model by the rule of each playing clip.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/PoseRig.h"
#include "platform/engine/Behaviour.h"

namespace engine {

class Animation : public Behaviour {
public:
    // Authored with the model (the flags first, where they pack into the behaviour's own).
    bool playAutomatically = true;  // plays `clip` at Start
    // Set by game code for a model too far away to see move: its parts keep the pose they
    // have until it is cleared, and its clips run on in steps of a few frames at a time
    // (their events and ends come up to kHeldFrames - 1 frames late).
    bool holdPose = false;
    static constexpr int kHeldFrames = 4;
    // Set by game code for a model far enough that a coarser motion goes unseen: its clips
    // run on every frame as ever (events and ends on time), but its parts are posed only on
    // one frame in kHeldFrames, and on the frame a clip stops, so it comes to rest as posed.
    bool stepPose = false;
    std::vector<AnimationClip> clips;  // the clips it can play
    // Clips every copy of a model plays alike, held once for all of them; they come before
    // `clips`.
    std::shared_ptr<const std::vector<AnimationClip>> sharedClips;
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
    // Null for an unknown clip; the handle stays valid until a clip is added.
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
    void EnsureStates();
    AnimationState* Find(std::string_view name, bool warn);
    static void Restart(AnimationState& s);
    static void Halt(AnimationState& s);
    void Advance(AnimationState& s, float dt, std::vector<Due>& due);
    int HoldPhase() const;
    bool OnOwnFrame();  // the one frame in kHeldFrames a held or stepped model takes its turn
    static bool Stops(const AnimationState& s);
    void Pose();
    bool Warn(const std::string& what);  // true the first time it is told of this

    // ---- run-time ----
    // What a held model's frame reads, next to the clips, so it costs the fewest lines.
    std::vector<AnimationState> states;  // one per clip, in the clips' order
    size_t statesBuilt = 0;              // clips turned into states so far
    float heldTime = 0;                  // seconds saved up while the pose is held
    int holdPhase = -1;                  // which of every kHeldFrames frames a held model steps on
    size_t rigSearchedAt = 0;            // the object's component count when last searched for a rig
    AnimationState* current = nullptr;
    std::unique_ptr<std::set<std::string, std::less<>>> warned;  // made at the first warning

public:
    std::string clip;  // played at Start when playAutomatically; empty: the first clip
    Ref<PoseRig> rig;  // empty: the PoseRig on this object, if any
};

}  // namespace engine
