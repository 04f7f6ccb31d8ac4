// Which triggers hold what, by the owners' user ids rather than by body handles, so that a
// body rebuilt around the same collider (a Rigidbody that gained a child collider) stays
// inside without a fresh enter. Compares each step's overlaps with the last step's and
// says what changed: every exit first, then every enter, each in (trigger, other) id order.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/physics/PhysicsTypes.h"

namespace engine {

class TriggerLedger {
public:
    struct Change {
        bool enter = true;  // false: exit
        uint64_t trigger = 0;
        uint64_t other = 0;
    };

    std::vector<Change> Update(const std::vector<TriggerPair>& overlaps);
    // Drops every pair of `userId` without an exit: it was deactivated or destroyed.
    void Forget(uint64_t userId);
    std::size_t Count() const { return inside.size(); }

private:
    std::vector<std::pair<uint64_t, uint64_t>> inside;  // sorted, unique
};

}  // namespace engine
