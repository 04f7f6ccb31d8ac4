/*
 * Keeps the last set of id pairs and subtracts it from the new one, and the reverse, to find
 * enters and exits.
 */
#include "platform/physics/TriggerLedger.h"

#include <algorithm>
#include <iterator>

namespace engine {

std::vector<TriggerLedger::Change> TriggerLedger::Update(const std::vector<TriggerPair>& overlaps) {
    std::vector<std::pair<uint64_t, uint64_t>> now;
    now.reserve(overlaps.size());
    for (const TriggerPair& p : overlaps)
        now.emplace_back(p.triggerUserId, p.otherUserId);
    std::sort(now.begin(), now.end());
    // Several bodies can share a user id, so the same id pair may come more than once; it counts
    // as one.
    now.erase(std::unique(now.begin(), now.end()), now.end());

    std::vector<std::pair<uint64_t, uint64_t>> gone, came;
    std::set_difference(inside.begin(), inside.end(), now.begin(), now.end(), std::back_inserter(gone));
    std::set_difference(now.begin(), now.end(), inside.begin(), inside.end(), std::back_inserter(came));
    inside = std::move(now);

    std::vector<Change> changes;
    changes.reserve(gone.size() + came.size());
    for (const auto& [t, o] : gone)
        changes.push_back({false, t, o});
    for (const auto& [t, o] : came)
        changes.push_back({true, t, o});
    return changes;
}

// Erasing keeps the order that Update's set differences need. A pair that still overlaps at the
// next Update is reported as a new enter.
void TriggerLedger::Forget(uint64_t userId) {
    std::erase_if(inside, [userId](const auto& p) { return p.first == userId || p.second == userId; });
}

}  // namespace engine
