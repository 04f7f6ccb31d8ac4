#include "platform/physics/SettlingPairCache.h"

#include <vector>

namespace engine {

namespace {
constexpr int kSmallest = 1024;  // pairs: below this the room is not worth giving back
}

// The table's own hash of a pair (Thomas Wang's), which finding a pair relies on.
unsigned SettlingPairCache::Hash(unsigned proxyId1, unsigned proxyId2) {
    unsigned key = proxyId1 | (proxyId2 << 16);
    key += ~(key << 15);
    key ^= (key >> 10);
    key += (key << 3);
    key ^= (key >> 6);
    key += ~(key << 11);
    key ^= (key >> 16);
    return key;
}

bool SettlingPairCache::Settle() {
    btBroadphasePairArray& pairs = getOverlappingPairArray();
    const int count = pairs.size();
    if (pairs.capacity() <= kSmallest || count * 8 > pairs.capacity()) return false;
    int room = kSmallest;
    while (room < 2 * count)
        room *= 2;
    std::vector<btBroadphasePair> kept(&pairs[0], &pairs[0] + count);
    pairs.clear();  // lets the room go
    pairs.reserve(room);
    for (const btBroadphasePair& p : kept)
        pairs.push_back(p);
    // Finding a pair hashes it into a table as long as the pairs' room.
    m_hashTable.clear();
    m_next.clear();
    m_hashTable.resize(room, BT_NULL_PAIR);
    m_next.resize(room, BT_NULL_PAIR);
    for (int i = 0; i < count; ++i) {
        const int at =
            int(Hash(unsigned(pairs[i].m_pProxy0->getUid()), unsigned(pairs[i].m_pProxy1->getUid())) &
                unsigned(room - 1));
        m_next[i] = m_hashTable[at];
        m_hashTable[at] = i;
    }
    return true;
}

}  // namespace engine
