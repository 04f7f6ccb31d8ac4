// The settings, friction and bounce bodies are made with, shared by the slots alike in them:
// a herd of ten thousand keeps a handful rather than one each.
#include <cstring>

#include "platform/physics/WorldState.h"

namespace engine {

namespace {

// Every field by its bytes, so that alike makings meet and nothing else does.
std::string KeyOf(const BodyMaking& m) {
    std::string key;
    auto add = [&](const auto& v) { key.append(reinterpret_cast<const char*>(&v), sizeof(v)); };
    const BodySettings& s = m.settings;
    add(s.mass), add(s.linearDrag), add(s.angularDrag), add(s.useGravity), add(s.canSleep);
    for (int i = 0; i < 3; ++i)
        add(s.freezePosition[i]), add(s.freezeRotation[i]);
    add(s.centerOfMass.has_value());
    if (s.centerOfMass) add(s.centerOfMass->x), add(s.centerOfMass->y), add(s.centerOfMass->z);
    add(m.friction), add(m.restitution);
    return key;
}

}  // namespace

uint32_t WorldState::ShareMaking(const BodyMaking& making) {
    const std::string key = KeyOf(making);
    if (auto known = makingAt.find(key); known != makingAt.end()) {
        ++makings[known->second].users;
        return known->second;
    }
    uint32_t at;
    if (!freeMakings.empty()) {
        at = freeMakings.back();
        freeMakings.pop_back();
    } else {
        at = uint32_t(makings.size());
        makings.emplace_back();
    }
    makings[at] = {making, 1};
    makingAt.emplace(key, at);
    return at;
}

void WorldState::DropMaking(uint32_t at) {
    if (at >= makings.size() || makings[at].users == 0 || --makings[at].users > 0) return;
    makingAt.erase(KeyOf(makings[at].making));
    freeMakings.push_back(at);
}

void WorldState::SetSettings(BodySlot& s, const BodySettings& settings) {
    BodyMaking making = MakingOf(s);
    making.settings = settings;
    const uint32_t now = ShareMaking(making);  // before the old one goes: it may be the same
    DropMaking(s.making);
    s.making = now;
}

}  // namespace engine
