#include "platform/animation/PoseRig.h"

#include <fmt/format.h>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

namespace engine {

int PoseRig::IndexOf(const std::string& path) const {
    for (size_t i = 0; i < parts.size(); ++i)
        if (parts[i].path == path) return static_cast<int>(i);
    return -1;
}

PoseRig::Part& PoseRig::Resolve(const std::string& path) {
    for (Part& p : parts)
        if (p.path == path) return p;
    Part p;
    p.path = path;
    if (Transform* t = transform().Find(path)) {
        p.transform = t;
        p.restPosition = t->localPosition();
        p.restRotation = t->localRotation();
    } else {
        Debug::LogWarning(fmt::format("PoseRig on '{}': no part '{}'", gameObject().name, path));
    }
    parts.push_back(std::move(p));
    return parts.back();
}

const PoseRule* PoseRig::RuleFor(std::string_view clip) const {
    if (auto own = rules.find(clip); own != rules.end()) return &own->second;
    if (!sharedRules) return nullptr;
    auto shared = sharedRules->find(clip);
    return shared == sharedRules->end() ? nullptr : &shared->second;
}

void PoseRig::Apply(std::span<const Sample> playing) {
    if (sharedRules && !sharedResolved) {
        // Before any own rule, in the rules' order: the indices come out alike in every rig.
        sharedResolved = true;
        for (const auto& [clip, rule] : *sharedRules)
            for (const PoseMotion& m : rule.motions) {
                Resolve(m.part);
                m.resolvedPart = IndexOf(m.part);
            }
    }
    // The parts' transforms lie all over the heap: ask for them now, while the rules are summed.
    for (Part& p : parts) {
        __builtin_prefetch(p.transform.RawUnchecked());
        __builtin_prefetch(p.transform.LifeUnchecked().get());
        p.turn = p.move = {};
    }
    for (const Sample& s : playing) {
        if (s.weight <= 0) continue;
        const PoseRule* rule = RuleFor(s.clip);
        if (!rule) continue;
        for (const PoseMotion& m : rule->motions) {
            if (m.resolvedPart < 0 || m.resolvedPart >= static_cast<int>(parts.size())) {
                Resolve(m.part);
                m.resolvedPart = IndexOf(m.part);
            }
            Part& p = parts[static_cast<size_t>(m.resolvedPart)];
            float v = m.Sample(s.place) * s.weight;
            switch (m.channel) {
                case PoseChannel::TurnX:
                    p.turn.x += v;
                    break;
                case PoseChannel::TurnY:
                    p.turn.y += v;
                    break;
                case PoseChannel::TurnZ:
                    p.turn.z += v;
                    break;
                case PoseChannel::MoveX:
                    p.move.x += v;
                    break;
                case PoseChannel::MoveY:
                    p.move.y += v;
                    break;
                case PoseChannel::MoveZ:
                    p.move.z += v;
                    break;
            }
        }
    }
    // Parts no rule moves this frame go back to rest.
    for (Part& p : parts) {
        // A part that holds still (a standing animal's legs) keeps the pose it has.
        if (p.posed && p.turn == p.posedTurn && p.move == p.posedMove) continue;
        Transform* t = p.transform.get();
        if (!t) continue;
        t->SetLocalPosition(p.restPosition + p.move);
        t->SetLocalRotation(p.restRotation * Quaternion::Euler(p.turn));
        p.posedTurn = p.turn;
        p.posedMove = p.move;
        p.posed = true;
    }
}

}  // namespace engine
