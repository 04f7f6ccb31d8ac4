// The per-frame lists of the engine: for each of FixedUpdate, Update and LateUpdate, the
// behaviours whose class overrides it, in the order they woke. A behaviour that leaves leaves
// a hole (its slot is cleared at once, the list closes up at the end of the frame), so the
// lists can be walked while hooks add or destroy behaviours. Beside each entry the list keeps
// whether it is live, so a walk steps over a switched-off behaviour without opening it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/StdCompat.h"

namespace engine {

class HookLists {
public:
    enum List { kFixed, kUpdate, kLate, kLists };

    void Add(Behaviour& b);  // into the lists of the hooks its class overrides
    void Remove(Behaviour& b);
    void SetLive(Behaviour& b, bool live);  // b's live flag changed: its entries follow
    void CloseHoles();                      // end of frame: the lists lose their empty slots
    size_t Listed(uint8_t hookBit) const;   // live entries for one Behaviour::HookBits value

    // Calls hook on each started, live behaviour of one list. Behaviours added meanwhile are
    // not started yet, so the size read once is enough.
    template <class Hook>
    void ForEachLive(List list, Hook hook) {
        std::vector<Behaviour*>& v = lists[list];
        std::vector<uint8_t>& on = live[list];
        const size_t n = v.size();
        constexpr size_t kAhead = 4;  // behaviours lie all over the heap: ask for the next ones early
        for (size_t i = 0; i < n; ++i) {
            if (!on[i]) {
                // A run of switched-off entries (a herd's idle clip players) is stepped over
                // eight at a time.
                uint64_t eight = 1;
                if (i + 8 <= n) std::memcpy(&eight, &on[i], sizeof eight);
                if (!eight) i += 7;
                continue;
            }
            if (i + kAhead < n && on[i + kAhead]) Prefetch(v[i + kAhead]);
            Behaviour* b = v[i];
            if (b && b->live && b->started) hook(*b);
        }
    }

private:
    std::vector<Behaviour*> lists[kLists];
    std::vector<uint8_t> live[kLists];  // beside each entry: its behaviour's live flag
    size_t holes = 0;
};

}  // namespace engine
