/*
 * Hands out equal places from aligned blocks of sixteen. Take uses the block with the lowest
 * address that has room, and Give finds a place's block by its address and releases the block once
 * all its places are free. Both keep withRoom in step with the blocks' free lists.
 */
#include "platform/physics/BodyPool.h"

#include <cassert>
#include <new>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

namespace {
constexpr std::size_t kAlign = 16;
}

void BodyPool::AlignedFree::operator()(std::byte* p) const {
    ::operator delete(p, std::align_val_t(kAlign));
}

// Rounded up so that each place in a block stays aligned: 100 bytes become 112.
BodyPool::BodyPool(std::size_t objectSize) : size((objectSize + kAlign - 1) / kAlign * kAlign) {}

void* BodyPool::Take() {
    // The lowest block with room: the bodies kept pack into few blocks, so the others empty.
    if (!withRoom.empty()) {
        std::byte* start = *withRoom.begin();
        Block& block = blocks.find(start)->second;
        const std::size_t at = block.free.back();
        block.free.pop_back();
        if (block.free.empty()) withRoom.erase(withRoom.begin());
        return start + at * size;
    }
    auto* start = static_cast<std::byte*>(::operator new(size* perBlock, std::align_val_t(kAlign)));
    Block& block = blocks[start];
    block.room.reset(start);
    // Taken from the back: the first places first.
    for (std::size_t i = perBlock - 1; i > 0; --i)
        block.free.push_back(uint8_t(i));
    withRoom.insert(start);
    return start;
}

void BodyPool::Give(void* room) {
    auto* p = static_cast<std::byte*>(room);
    // The first block starting after p; the one before it holds p.
    auto it = blocks.upper_bound(p);
    assert(it != blocks.begin());
    --it;
    Block& block = it->second;
    block.free.push_back(uint8_t(std::size_t(p - it->first) / size));
    // One free place means the block was full, hence not in withRoom.
    if (block.free.size() == 1) withRoom.insert(it->first);
    if (block.free.size() == perBlock) {
        withRoom.erase(it->first);
        blocks.erase(it);
        ++freed;
    }
}

void ReturnFreePages() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace engine
