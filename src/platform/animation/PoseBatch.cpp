#include "platform/animation/PoseBatch.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/StdCompat.h"

namespace engine {

namespace {
// The engine's batch, found without a look-up by type: hundreds of poses a frame ask.
struct BatchSlot {
    PoseBatch* batch = nullptr;
};

// How far ahead of its pose a rig is asked for, and then its parts (which its lines name).
constexpr std::size_t kRigAhead = 16;
constexpr std::size_t kPartsAhead = 8;
}  // namespace

PoseBatch& PoseBatch::Of(Engine& engine) {
    BatchSlot& slot = engine.Local<BatchSlot>();
    if (!slot.batch) slot.batch = &engine.AddService(std::make_unique<PoseBatch>());
    return *slot.batch;
}

bool PoseBatch::Put(const Ref<PoseRig>& rig, std::span<const PoseRig::Sample> playing,
                    const SharedClips& clips) {
    if (playing.size() > kMostClips) return false;
    // A herd shares a handful of lists: each is kept once a frame.
    if (std::find(kept.begin(), kept.end(), clips) == kept.end()) kept.push_back(clips);
    Pose& p = poses.emplace_back();
    p.rig = rig;
    std::copy(playing.begin(), playing.end(), p.playing.begin());
    p.count = static_cast<uint8_t>(playing.size());
    return true;
}

void PoseBatch::Run(float /*dt*/) {
    // The poses put before this pass; one put meanwhile would wait for the next frame's.
    const std::size_t n = poses.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i + kRigAhead < n)
            if (const PoseRig* r = poses[i + kRigAhead].rig.RawUnchecked()) {
                Prefetch(poses[i + kRigAhead].rig.LifeUnchecked().get());
                PoseRig::Prefetch(r);
            }
        if (i + kPartsAhead < n)
            if (const PoseRig* r = poses[i + kPartsAhead].rig.get()) r->PrefetchParts();
        // A rig gone since (its model destroyed by a later handler) is left be.
        if (PoseRig* r = poses[i].rig.get())
            r->Apply(std::span<const PoseRig::Sample>(poses[i].playing.data(), poses[i].count));
    }
    poses.erase(poses.begin(), poses.begin() + static_cast<std::ptrdiff_t>(n));
    if (poses.empty()) kept.clear();
}

}  // namespace engine
