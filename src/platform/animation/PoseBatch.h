// The poses of models posed one frame in several (Animation::stepPose), set together once the
// behaviours' Update has run rather than each in its clip player's turn. A herd of thousands
// poses hundreds of them a frame: each pose reads its rig and writes its parts, all lying
// elsewhere on the heap, and one after another they would wait on memory in turn. Together,
// the rigs and parts of the poses to come are asked for well ahead of each.
//
// A stepped model is far enough that nobody looks at its legs before the frame is drawn: the
// pose lands later in the same frame, before LateUpdate, the drawing and the next fixed step,
// worked out from the clips as they stood at its player's turn.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/PoseRig.h"
#include "platform/engine/Object.h"
#include "platform/engine/Service.h"

namespace engine {

class Engine;

class PoseBatch : public Service {
public:
    // The engine's batch, made on first use.
    static PoseBatch& Of(Engine& engine);

    ServicePhase Phase() const override { return ServicePhase::Update; }
    void Run(float dt) override;  // every pose put this frame, in the order put

    static constexpr std::size_t kMostClips = 2;  // a clip, or a cross-fade between two
    using SharedClips = std::shared_ptr<const std::vector<AnimationClip>>;
    // Keeps the pose for later in the frame: the samples name clips of `clips`, which are
    // kept as long. False (nothing kept) when more clips play than it holds.
    bool Put(const Ref<PoseRig>& rig, std::span<const PoseRig::Sample> playing, const SharedClips& clips);
    std::size_t Waiting() const { return poses.size(); }

private:
    struct Pose {
        Ref<PoseRig> rig;
        std::array<PoseRig::Sample, kMostClips> playing;
        uint8_t count;
    };
    std::vector<Pose> poses;
    std::vector<SharedClips> kept;  // the clip lists the poses' names lie in, once each
};

}  // namespace engine
