// The moving parts of a model built from primitives and the rule each clip applies to them.
// The clip player and the animator on the same object hand it what is playing each frame
// (clip name, place in the pass, blend weight); the rig sets each part's local pose to its
// rest pose plus the weighted motions. A part is found by its path under the rig the first
// time a rule names it, and its pose at that moment is its rest pose.
//
// When nothing plays the parts keep their last pose, so a body that tipped over stays down.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/PoseRule.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/StdCompat.h"
#include "platform/engine/Transform.h"

namespace engine {

class PoseRig : public Component {
public:
    using Rules = std::map<std::string, PoseRule, std::less<>>;
    // Authored with the model.
    Rules rules;  // by clip or state name
    // Rules every copy of a model poses by, held once for all of them; `rules` wins on a
    // name both have. Set before the first pose: every rig then finds the parts these name
    // first and in the same order, so the part each motion remembers is the same in all.
    std::shared_ptr<const Rules> sharedRules;

    struct Sample {
        std::string_view clip;
        float place;   // 0..1 in the clip's pass
        float weight;  // 0..1 blend weight
    };
    void Apply(std::span<const Sample> playing);
    // Asks for the lines a pose reads of the rig and its first parts' handles.
    static void Prefetch(const PoseRig* rig) {
        engine::Prefetch(&rig->atRest);
        engine::Prefetch(&rig->nearParts.front());
        engine::Prefetch(&rig->nearParts.back());
    }
    // Asks for the lines a pose writes of each first part not at rest, and what says it is
    // there: with the rig at hand, well before the pose. (A part at rest is asked for by the
    // pose itself, when a rule moves it.)
    void PrefetchParts() const {
        for (size_t i = 0; i < kNearParts; ++i)
            if (!(atRest >> i & 1))
                if (const Transform* t = nearParts[i].RawUnchecked()) {
                    t->PrefetchPose();
                    engine::Prefetch(nearParts[i].LifeUnchecked().get());
                }
    }

    // Where a part stands when no rule moves it.
    struct Rest {
        Vector3 position;
        Quaternion rotation;
        bool operator==(const Rest&) const = default;
    };

private:
    struct OwnPart {
        std::string path;
        Rest rest;
    };
    int Resolve(const std::string& path);
    int IndexOf(std::string_view path) const;
    void ResolveShared();
    const PoseRule* RuleFor(std::string_view clip) const;
    const Rest& RestOf(size_t part) const;
    size_t PartCount() const { return (sharedRest ? sharedRest->size() : 0) + (own ? own->size() : 0); }

    Ref<Transform>& Part(size_t i) { return i < kNearParts ? nearParts[i] : farParts[i - kNearParts]; }

    // ---- run-time ----
    // Bit i: part i was last given its rest pose (the first 64 parts): one that stays at rest,
    // as a standing animal's legs do, is not posed again.
    uint64_t atRest = 0;
    // The rest poses of the shared rules' parts, found by the first rig: every copy of a model
    // made alike holds the same table, and one that stands otherwise a table of its own.
    std::shared_ptr<const std::vector<Rest>> sharedRest;
    // The parts after the shared ones; a copy of a model posed by shared rules alone has none.
    std::unique_ptr<std::vector<OwnPart>> own;
    // The parts' transforms, the shared rules' parts first, then the own ones; empty where
    // there is no such child (warned about once). Exactly as many as the rest tables hold, so
    // the count is theirs. An animal's six lie last in the rig, on the lines after what a
    // pose reads first, rather than in a block elsewhere reached only once the rig is read;
    // more go in a block of their own.
    static constexpr size_t kNearParts = 6;
    std::unique_ptr<Ref<Transform>[]> farParts;
    std::array<Ref<Transform>, kNearParts> nearParts;
};

}  // namespace engine
