/*
 * Keeps one list per hook of the behaviours that have it, beside a list of live flags with the
 * same indexes. Each behaviour stores its slot in each list, so going live or being removed needs
 * no search. Removal only blanks the slot, so the other indexes hold until CloseHoles packs the
 * lists.
 */
#include "platform/engine/HookLists.h"

#include <algorithm>

namespace engine {

void HookLists::Add(Behaviour& b) {
    for (int l = 0; l < kLists; ++l) {
        if (!(b.hooks & (1 << l))) continue;
        b.slots[l] = static_cast<int>(lists[l].size());
        lists[l].push_back(&b);
        live[l].push_back(b.live);
    }
}

void HookLists::SetLive(Behaviour& b, bool on) {
    for (int l = 0; l < kLists; ++l) {
        const int slot = b.slots[l];
        if (slot >= 0 && static_cast<size_t>(slot) < lists[l].size() &&
            lists[l][static_cast<size_t>(slot)] == &b)
            live[l][static_cast<size_t>(slot)] = on;
    }
}

void HookLists::Remove(Behaviour& b) {
    for (int l = 0; l < kLists; ++l) {
        int slot = b.slots[l];
        auto& v = lists[l];
        if (slot >= 0 && static_cast<size_t>(slot) < v.size() && v[static_cast<size_t>(slot)] == &b) {
            v[static_cast<size_t>(slot)] = nullptr;
            live[l][static_cast<size_t>(slot)] = 0;
            ++holes;
        }
        b.slots[l] = -1;
    }
}

// Packs in place and in order: A, hole, C becomes A, C, and C's slot goes from 2 to 1. kept never
// passes i, so no unread entry is overwritten.
void HookLists::CloseHoles() {
    if (holes == 0) return;
    for (int l = 0; l < kLists; ++l) {
        size_t kept = 0;
        for (size_t i = 0; i < lists[l].size(); ++i)
            if (Behaviour* b = lists[l][i]) {
                b->slots[l] = static_cast<int>(kept);
                lists[l][kept] = b;
                live[l][kept] = live[l][i];
                ++kept;
            }
        lists[l].resize(kept);
        live[l].resize(kept);
    }
    holes = 0;
}

size_t HookLists::Listed(uint8_t hookBit) const {
    size_t n = 0;
    for (int l = 0; l < kLists; ++l)
        if (hookBit & (1 << l))
            n += lists[l].size() - static_cast<size_t>(std::count(lists[l].begin(), lists[l].end(), nullptr));
    return n;
}

}  // namespace engine
