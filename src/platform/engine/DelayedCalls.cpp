/*
 * Keeps named calls in one unsorted list and runs the due ones by time, then by order of
 * scheduling. RunDue takes a call off the list before making it, so the called method may schedule
 * or cancel others. The life handle stored with each call says whether its owner pointer can still
 * be used.
 */
#include "platform/engine/DelayedCalls.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Debug.h"

namespace engine {

void DelayedCalls::Schedule(Behaviour& owner, const std::string& name, double due, float repeat) {
    calls.push_back({&owner, owner.Life(), name, due, repeat, nextOrder++});
}

void DelayedCalls::Cancel(const Behaviour& owner) {
    std::erase_if(calls, [&](const Call& c) { return c.owner == &owner; });
}

void DelayedCalls::Cancel(const Behaviour& owner, const std::string& name) {
    std::erase_if(calls, [&](const Call& c) { return c.owner == &owner && c.name == name; });
}

bool DelayedCalls::Has(const Behaviour& owner) const {
    // A dead owner's calls stay listed until due, and a new behaviour may sit at its address, so
    // the life is checked too.
    return std::any_of(calls.begin(), calls.end(),
                       [&](const Call& c) { return c.owner == &owner && c.life->alive; });
}

bool DelayedCalls::Has(const Behaviour& owner, const std::string& name) const {
    return std::any_of(calls.begin(), calls.end(),
                       [&](const Call& c) { return c.owner == &owner && c.life->alive && c.name == name; });
}

void DelayedCalls::RunDue(double now) {
    const uint64_t batchEnd = nextOrder;  // calls scheduled while running wait for later
    for (;;) {
        // Earliest due first; calls may cancel or add others, so search afresh each time.
        auto best = calls.end();
        for (auto it = calls.begin(); it != calls.end(); ++it) {
            if (it->due > now || it->order >= batchEnd) continue;
            if (best == calls.end() || it->due < best->due ||
                (it->due == best->due && it->order < best->order))
                best = it;
        }
        if (best == calls.end()) break;
        Call call = *best;
        calls.erase(best);
        if (!call.life->alive) continue;
        // Counted from the due time, not from now, so lateness does not add up: due 1.0, repeat
        // 0.5, run at 1.2 gives 1.5. Queued before the call so the method can cancel its own
        // repeats.
        if (call.repeat > 0)
            calls.push_back(
                {call.owner, call.life, call.name, call.due + call.repeat, call.repeat, nextOrder++});
        const NameTable* names = call.owner->Names();
        const auto* entry = names ? names->Find(call.name, NameTable::Kind::Message) : nullptr;
        // A repeating call is already queued again here, so a missing name warns each time.
        if (!entry) {
            Debug::LogWarning(fmt::format("Trying to Invoke method: {}.{} couldn't be called.",
                                          call.owner->TypeName(), call.name));
            continue;
        }
        entry->call(*call.owner, MessageArg{});
    }
}

}  // namespace engine
