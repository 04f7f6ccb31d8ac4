// Turns each step's set of trigger overlaps into enter and exit events by comparing it with
// the previous step's set.
#pragma once

#include <vector>

#include "platform/physics/PhysicsTypes.h"

namespace engine {

class TriggerTracker {
public:
    // Takes this step's overlaps (any order, duplicates allowed) and returns what changed:
    // an Exit for each pair gone, an Enter for each new one, sorted by the pair's user ids
    // (then handles) so that the same step always reports in the same order.
    std::vector<TriggerEvent> Update(std::vector<TriggerPair> current);

    // Drops every pair of `body` without an exit: used when it is removed or disabled, so
    // nobody is told that a vanished object left.
    void Forget(BodyHandle body);

    const std::vector<TriggerPair>& Current() const { return pairs; }  // sorted as events are
    void Clear() { pairs.clear(); }

    static bool Before(const TriggerPair& a, const TriggerPair& b);  // the report order

private:
    std::vector<TriggerPair> pairs;  // last step's overlaps, sorted by Before, unique
};

}  // namespace engine
