#include "platform/engine/SlotPool.h"

#include <algorithm>
#include <memory>
#include <new>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <sys/mman.h>
#include <unistd.h>
#define RB_SLOTS_GIVE_PAGES 1
#endif

// The sanitizer build still sees a slot used after it was given back.
#if defined(__SANITIZE_ADDRESS__)
#define RB_SLOTS_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RB_SLOTS_CHECKED 1
#endif
#endif
#ifdef RB_SLOTS_CHECKED
#include <sanitizer/asan_interface.h>
#define RB_SLOT_GONE(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define RB_SLOT_BACK(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define RB_SLOT_GONE(p, n) ((void)(p), (void)(n))
#define RB_SLOT_BACK(p, n) ((void)(p), (void)(n))
#endif

namespace engine {

struct SlotPool::Block {
    SlotPool* pool;  // null once the pool is gone; the block then only waits to empty
    Block* prev;
    Block* next;
    void* freeList;        // slots given back, each holding the next
    std::uint32_t used;    // slots handed out and not given back
    std::uint32_t carved;  // slots ever handed out from the untouched end
    std::uint32_t perBlock;
    std::uint32_t slotBytes;

    bool Full() const { return !freeList && carved == perBlock; }
    char* Slots() { return reinterpret_cast<char*>(this) + kHeader; }
    static constexpr std::size_t kHeader = 64;  // the slots start on a cache line
};

namespace {
// What an object of that size may need: one of 8 bytes or less is aligned to 8 at most (the
// shared lives of handed-out objects are 8 bytes, and there are tens of thousands of them).
constexpr std::size_t SlotAlign(std::size_t bytes) {
    return bytes <= sizeof(void*) ? sizeof(void*) : alignof(std::max_align_t);
}
constexpr std::size_t RoundUp(std::size_t n, std::size_t to) {
    return (n + to - 1) / to * to;
}
void FreeBlock(void* b) noexcept {
    ::operator delete(b, std::align_val_t(SlotPool::kBlockBytes));
}
}  // namespace

SlotPool::SlotPool(std::size_t bytes, std::size_t align)
    : slotBytes(std::max(sizeof(void*), RoundUp(bytes, align ? align : SlotAlign(bytes)))),
      slotsPerBlock(static_cast<std::uint32_t>((kBlockBytes - Block::kHeader) / slotBytes)) {
    static_assert(sizeof(Block) <= Block::kHeader);
}

SlotPool::~SlotPool() {
    // Slots still out keep their blocks; those are freed as the last of them comes back.
    for (Block* b = blocks; b;) {
        Block* next = b->next;
        b->pool = nullptr;
        b->prev = b->next = nullptr;
        if (b->used == 0)
            FreeBlock(b);
        else
            GiveBackFreePages(*b);
        b = next;
    }
}

void SlotPool::GiveBackFreePages(Block& b) noexcept {
    // A handle kept past its engine (a level's singleton in a static, say) holds one slot of
    // a block whose other pages the whole level once touched: those go back to the system
    // now rather than when that last slot does.
#if defined(RB_SLOTS_GIVE_PAGES) && !defined(RB_SLOTS_CHECKED)
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    std::unique_ptr<bool[]> isFree(new (std::nothrow) bool[b.perBlock]());
    if (!isFree || page == 0 || kBlockBytes % page != 0) return;
    for (std::uint32_t i = b.carved; i < b.perBlock; ++i)
        isFree[i] = true;
    for (void* s = b.freeList; s; s = *static_cast<void**>(s))
        isFree[(static_cast<char*>(s) - b.Slots()) / b.slotBytes] = true;
    // Nothing builds in a block whose pool is gone, so its list of free slots is never read
    // again: the pages holding it may go.
    b.freeList = nullptr;
    char* base = reinterpret_cast<char*>(&b);
    auto pageIsFree = [&](std::size_t p) {
        std::size_t from = p * page - Block::kHeader,
                    to = std::min((p + 1) * page - Block::kHeader, b.perBlock * std::size_t(b.slotBytes));
        for (std::size_t i = from / b.slotBytes; i * b.slotBytes < to; ++i)
            if (!isFree[i]) return false;
        return true;
    };
    // The first page holds the block's own header.
    for (std::size_t p = 1, pages = kBlockBytes / page; p < pages;) {
        std::size_t end = p;
        while (end < pages && pageIsFree(end))
            ++end;
        if (end > p) madvise(base + p * page, (end - p) * page, MADV_DONTNEED);
        p = end + 1;
    }
#else
    (void)b;
#endif
}

SlotPool::Block* SlotPool::NewBlock() {
    void* mem = ::operator new(kBlockBytes, std::align_val_t(kBlockBytes));
    Block* b = new (mem)
        Block{this, nullptr, blocks, nullptr, 0, 0, slotsPerBlock, static_cast<std::uint32_t>(slotBytes)};
    if (blocks) blocks->prev = b;
    blocks = b;
    ++blockCount;
    ++openBlocks;
    return b;
}

void* SlotPool::Allocate() {
    if (!current || current->Full()) {
        // The walk only when some block has room: a pool that fills block after block
        // never looks back over its full ones.
        current = nullptr;
        for (Block* b = openBlocks ? blocks : nullptr; b && !current; b = b->next)
            if (!b->Full()) current = b;
        if (!current) current = NewBlock();
    }
    Block& b = *current;
    ++b.used;
    ++slotsOut;
    void* slot = b.freeList;
    if (slot) {
        RB_SLOT_BACK(slot, b.slotBytes);
        b.freeList = *static_cast<void**>(slot);
    } else {
        slot = b.Slots() + std::size_t(b.carved++) * b.slotBytes;
    }
    if (b.Full()) --openBlocks;
    return slot;
}

void SlotPool::Unlink(Block& b) noexcept {
    SlotPool* pool = b.pool;
    if (b.prev)
        b.prev->next = b.next;
    else
        pool->blocks = b.next;
    if (b.next) b.next->prev = b.prev;
    if (pool->current == &b) pool->current = nullptr;
    --pool->blockCount;
    if (!b.Full()) --pool->openBlocks;
}

void SlotPool::Free(void* slot) noexcept {
    if (!slot) return;
    auto* b = reinterpret_cast<Block*>(reinterpret_cast<std::uintptr_t>(slot) & ~(kBlockBytes - 1));
    if (b->Full() && b->pool) ++b->pool->openBlocks;
    *static_cast<void**>(slot) = b->freeList;
    b->freeList = slot;
    RB_SLOT_GONE(slot, b->slotBytes);
    --b->used;
    SlotPool* pool = b->pool;
    if (pool) --pool->slotsOut;
    if (b->used == 0) {
        // An empty block is kept only while it is the pool's one place to build in.
        if (pool && pool->blockCount == 1) return;
        if (pool) Unlink(*b);
        FreeBlock(b);
        return;
    }
    if (pool && (!pool->current || pool->current->Full())) pool->current = b;
}

void* SizedSlots::Allocate(std::size_t bytes, std::size_t align) {
    // A slot is aligned as far as its size allows (the slots start on a cache line), so the
    // size is rounded up to the alignment too. A size an odd number of 8 bytes tells of an
    // object aligned to 8 at most, whatever the caller could promise: it takes a slot of
    // its very size rather than one 8 bytes larger.
    if (bytes % kStep == kHalfStep && align <= kStep) {
        std::unique_ptr<SlotPool>& pool = pools[bytes / kHalfStep - 1];
        if (!pool) pool = std::make_unique<SlotPool>(bytes, kHalfStep);
        return pool->Allocate();
    }
    const std::size_t step = std::max(kStep, align);
    const std::size_t rounded = std::max<std::size_t>(1, (bytes + step - 1) / step) * step;
    std::unique_ptr<SlotPool>& pool = pools[rounded / kHalfStep - 1];
    if (!pool) pool = std::make_unique<SlotPool>(rounded);
    return pool->Allocate();
}

std::size_t SizedSlots::SlotBytesOut() const {
    std::size_t bytes = 0;
    for (const auto& pool : pools)
        if (pool) bytes += pool->SlotsOut() * pool->SlotBytes();
    return bytes;
}

}  // namespace engine
