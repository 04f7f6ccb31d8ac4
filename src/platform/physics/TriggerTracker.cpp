/*
 * Sorts the incoming overlaps, walks them beside the stored ones and stores them for the next
 * call. Handles are part of the order, so a new handle under the same user ids gives both an exit
 * and an enter.
 */
#include "platform/physics/TriggerTracker.h"

#include <algorithm>
#include <tuple>

namespace engine {

bool TriggerTracker::Before(const TriggerPair& a, const TriggerPair& b) {
    return std::tie(a.triggerUserId, a.otherUserId, a.trigger, a.other) <
           std::tie(b.triggerUserId, b.otherUserId, b.trigger, b.other);
}

std::vector<TriggerEvent> TriggerTracker::Update(std::vector<TriggerPair> current) {
    std::sort(current.begin(), current.end(), Before);
    current.erase(std::unique(current.begin(), current.end()), current.end());

    // Both lists are sorted the same way, so one merge walk finds the changes in report order.
    std::vector<TriggerEvent> events;
    auto event = [](TriggerEventKind kind, const TriggerPair& p) {
        return TriggerEvent{kind, p.triggerUserId, p.otherUserId, p.trigger, p.other};
    };
    auto was = pairs.begin();
    auto now = current.begin();
    while (was != pairs.end() || now != current.end()) {
        // Both lists ascend, so a stored pair that sorts before the current one cannot turn up
        // later: it is gone.
        if (now == current.end() || (was != pairs.end() && Before(*was, *now))) {
            events.push_back(event(TriggerEventKind::Exit, *was++));
        } else if (was == pairs.end() || Before(*now, *was)) {
            events.push_back(event(TriggerEventKind::Enter, *now++));
        } else {
            // Neither sorts before the other, so the pair was there last time too and makes no
            // event.
            ++was;
            ++now;
        }
    }
    pairs = std::move(current);
    return events;
}

// Erasing leaves the rest sorted, as the next merge walk requires.
void TriggerTracker::Forget(BodyHandle body) {
    std::erase_if(pairs, [&](const TriggerPair& p) { return p.trigger == body || p.other == body; });
}

}  // namespace engine
