#include "platform/animation/PoseRig.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace engine {

namespace {
// The distinct parts the rules name, in the rules' order: a rig resolves the shared rules'
// parts in this order, so part i of every rig sharing them is the i-th path here.
// Every motion of the rules: no more distinct parts than this.
size_t MotionCount(const PoseRig::Rules& rules) {
    size_t n = 0;
    for (const auto& [clip, rule] : rules)
        n += rule.motions.size();
    return n;
}

template <class F>
void ForEachSharedPath(const PoseRig::Rules& rules, F&& fn) {
    // Sized once: a herd resolving its rigs on its first frame leaves no trail of small
    // grown-and-dropped lists between the animals' blocks.
    std::vector<std::string_view> seen;
    seen.reserve(MotionCount(rules));
    for (const auto& [clip, rule] : rules)
        for (const PoseMotion& m : rule.motions)
            if (std::find(seen.begin(), seen.end(), m.part) == seen.end()) {
                seen.push_back(m.part);
                fn(m.part);
            }
}

// The rest tables of the shared rules in use in an engine: each model sharing rules with
// others finds the parts at the same places, so one table serves them all.
struct SharedRests {
    struct Entry {
        std::weak_ptr<const PoseRig::Rules> rules;
        std::weak_ptr<const std::vector<PoseRig::Rest>> rest;
    };
    std::vector<Entry> entries;

    using Table = std::shared_ptr<const std::vector<PoseRig::Rest>>;
    // The table of these rules whose every rest pose is restAt(i), if there is one.
    template <class RestAt>
    Table Find(const std::shared_ptr<const PoseRig::Rules>& rules, size_t count, RestAt&& restAt) const {
        for (const Entry& e : entries) {
            if (e.rules.lock() != rules) continue;
            Table rest = e.rest.lock();
            if (!rest || rest->size() != count) continue;
            size_t i = 0;
            while (i < count && (*rest)[i] == restAt(i))
                ++i;
            if (i == count) return rest;
        }
        return nullptr;
    }
    void Add(const std::shared_ptr<const PoseRig::Rules>& rules, const Table& rest) {
        std::erase_if(entries, [](const Entry& e) { return e.rules.expired() || e.rest.expired(); });
        entries.push_back({rules, rest});
    }
};

}  // namespace

int PoseRig::IndexOf(std::string_view path) const {
    int i = 0;
    if (sharedRules && sharedRest) {
        int found = -1;
        ForEachSharedPath(*sharedRules, [&](const std::string& p) {
            if (found < 0 && p == path) found = i;
            ++i;
        });
        if (found >= 0) return found;
    }
    if (own)
        for (const OwnPart& p : *own) {
            if (p.path == path) return i;
            ++i;
        }
    return -1;
}

const PoseRig::Rest& PoseRig::RestOf(size_t part) const {
    const size_t shared = sharedRest ? sharedRest->size() : 0;
    return part < shared ? (*sharedRest)[part] : (*own)[part - shared].rest;
}

int PoseRig::Resolve(const std::string& path) {
    if (int i = IndexOf(path); i >= 0) return i;
    Transform* t = transform().Find(path);
    if (!t) Debug::LogWarning(fmt::format("PoseRig on '{}': no part '{}'", gameObject().name, path));
    // Own parts are few and found once each: past the rig's own room, the handles move to a
    // block one longer.
    const size_t count = PartCount();
    if (count >= kNearParts) {
        const size_t far = count - kNearParts;
        auto more = std::make_unique<Ref<Transform>[]>(far + 1);
        std::move(farParts.get(), farParts.get() + far, more.get());
        farParts = std::move(more);
    }
    Part(count) = t;
    if (!own) own = std::make_unique<std::vector<OwnPart>>();
    own->push_back({path, t ? Rest{t->localPosition(), t->localRotation()} : Rest{}});
    return static_cast<int>(count);
}

void PoseRig::ResolveShared() {
    // Before any own rule, in the rules' order: the indices come out alike in every rig.
    std::vector<const std::string*> paths;
    paths.reserve(MotionCount(*sharedRules));
    ForEachSharedPath(*sharedRules, [&](const std::string& p) { paths.push_back(&p); });
    const size_t count = paths.size();
    if (count > kNearParts) farParts = std::make_unique<Ref<Transform>[]>(count - kNearParts);
    for (size_t i = 0; i < count; ++i) {
        Transform* t = transform().Find(*paths[i]);
        if (!t) Debug::LogWarning(fmt::format("PoseRig on '{}': no part '{}'", gameObject().name, *paths[i]));
        Part(i) = t;
    }
    auto restAt = [this](size_t i) {
        const Transform* t = Part(i).get();
        return t ? Rest{t->localPosition(), t->localRotation()} : Rest{};
    };
    SharedRests* cache = nullptr;
    if (Engine* e = Engine::CurrentOrNull()) cache = &e->Local<SharedRests>();
    if (cache) sharedRest = cache->Find(sharedRules, count, restAt);
    if (!sharedRest) {
        std::vector<Rest> rest;
        rest.reserve(count);
        for (size_t i = 0; i < count; ++i)
            rest.push_back(restAt(i));
        sharedRest = std::make_shared<const std::vector<Rest>>(std::move(rest));
        if (cache) cache->Add(sharedRules, sharedRest);
    }
    for (const auto& [clip, rule] : *sharedRules)
        for (const PoseMotion& m : rule.motions)
            m.resolvedPart = static_cast<int>(
                std::find_if(paths.begin(), paths.end(), [&](const std::string* p) { return *p == m.part; }) -
                paths.begin());
}

const PoseRule* PoseRig::RuleFor(std::string_view clip) const {
    // The shared rules' copies have no own rules: the map's count lies beside what a pose
    // reads, its tree on the rig's first line.
    if (!rules.empty())
        if (auto own = rules.find(clip); own != rules.end()) return &own->second;
    if (!sharedRules) return nullptr;
    auto shared = sharedRules->find(clip);
    return shared == sharedRules->end() ? nullptr : &shared->second;
}

void PoseRig::Apply(std::span<const Sample> playing) {
    if (sharedRules && !sharedRest) ResolveShared();
    // This frame's offsets of each part, summed over the playing clips; a rig has a handful
    // of parts, so they stay on the stack.
    struct Offset {
        Vector3 turn;  // degrees
        Vector3 move;  // local units
    };
    constexpr std::size_t kOnStack = 16;
    std::array<Offset, kOnStack> onStack;
    std::vector<Offset> onHeap;
    size_t count = PartCount();
    // The parts this pose may write: those the playing rules move, and those not yet back at
    // rest. A grazing animal moves one part of six: the others' transforms are not asked for.
    uint64_t touched = ~atRest;
    for (const Sample& s : playing) {
        if (s.weight <= 0) continue;
        const PoseRule* rule = RuleFor(s.clip);
        if (!rule) continue;
        for (const PoseMotion& m : rule->motions) {
            if (m.resolvedPart < 0 || m.resolvedPart >= static_cast<int>(count)) {
                m.resolvedPart = Resolve(m.part);
                count = PartCount();
            }
            if (m.resolvedPart < 64) touched |= uint64_t(1) << m.resolvedPart;
        }
    }
    // Their transforms lie all over the heap: asked for together, while the rules are summed
    // (both lines a pose write touches: the pose, and the count of its changes).
    for (size_t i = 0; i < count; ++i)
        if (i >= 64 || (touched >> i & 1)) {
            if (const Transform* t = Part(i).RawUnchecked()) t->PrefetchPose();
            engine::Prefetch(Part(i).LifeUnchecked().get());
        }
    std::span<Offset> offsets;
    if (count <= kOnStack) {
        offsets = std::span<Offset>(onStack.data(), count);
        std::fill(offsets.begin(), offsets.end(), Offset{});
    } else {
        onHeap.resize(count);
        offsets = onHeap;
    }
    for (const Sample& s : playing) {
        if (s.weight <= 0) continue;
        const PoseRule* rule = RuleFor(s.clip);
        if (!rule) continue;
        for (const PoseMotion& m : rule->motions) {
            Offset& o = offsets[static_cast<size_t>(m.resolvedPart)];
            float v = m.Sample(s.place) * s.weight;
            switch (m.channel) {
                case PoseChannel::TurnX:
                    o.turn.x += v;
                    break;
                case PoseChannel::TurnY:
                    o.turn.y += v;
                    break;
                case PoseChannel::TurnZ:
                    o.turn.z += v;
                    break;
                case PoseChannel::MoveX:
                    o.move.x += v;
                    break;
                case PoseChannel::MoveY:
                    o.move.y += v;
                    break;
                case PoseChannel::MoveZ:
                    o.move.z += v;
                    break;
            }
        }
    }
    // Parts no rule moves this frame go back to rest.
    for (size_t i = 0; i < count; ++i) {
        const Offset& o = offsets[i];
        const bool rest = o.turn == Vector3::zero() && o.move == Vector3::zero();
        const uint64_t bit = i < 64 ? uint64_t(1) << i : 0;
        if (rest && (atRest & bit)) continue;
        Transform* t = Part(i).get();
        if (!t) continue;
        const Rest& r = RestOf(i);
        t->SetLocalPositionAndRotation(r.position + o.move, r.rotation * Quaternion::Euler(o.turn));
        atRest = rest ? atRest | bit : atRest & ~bit;
    }
}

}  // namespace engine
