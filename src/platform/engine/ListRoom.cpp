/*
 * Hands out raw blocks, from the running engine's slot pools or else the heap; the returned flag
 * must come back with the block.
 */
#include <new>

#include "platform/engine/CompactList.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SlotPool.h"

namespace engine::detail {

ListRoom TakeListRoom(std::size_t bytes) {
    if (Engine* e = Engine::CurrentOrNull()) {
        // First fit wins, so the pools' order decides.
        for (SlotPool& pool : e->listSlots)
            if (bytes <= pool.SlotBytes()) return {pool.Allocate(), pool.SlotBytes(), true};
    }
    return {::operator new(bytes), bytes, false};
}

void GiveListRoom(void* at, bool pooled) noexcept {
    if (pooled)
        SlotPool::Free(at);
    else
        ::operator delete(at);
}

}  // namespace engine::detail
