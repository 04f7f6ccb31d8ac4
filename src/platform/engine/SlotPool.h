// Fixed-size slots carved from large blocks: a scene holds tens of thousands of objects of
// one size, and one heap block each would pay the allocator's header and rounding on every
// one. A slot's block is found from its address, so a slot can be given back after its pool
// is gone; a block goes back to the heap when its last slot does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace engine {

class SlotPool {
public:
    // slotBytes is rounded up to the alignment of any object that fits it (8 bytes for the
    // smallest, else that of any type), or to `align` when given (for rooms of pointers).
    explicit SlotPool(std::size_t slotBytes, std::size_t align = 0);
    ~SlotPool();
    SlotPool(const SlotPool&) = delete;
    SlotPool& operator=(const SlotPool&) = delete;

    // Room for one object; throws std::bad_alloc when the heap has none.
    void* Allocate();
    // Gives a slot of any pool back.
    static void Free(void* slot) noexcept;

    std::size_t BlockCount() const { return blockCount; }
    std::size_t SlotBytes() const { return slotBytes; }
    // Slots handed out and not given back.
    std::size_t SlotsOut() const { return slotsOut; }
    // Large blocks: each is a mapping of its own, whose pages count only once used, and
    // none leaves a gap in the heap the way an aligned block of the heap's own does. The
    // browser's memory counts whole, so its blocks stay small.
#ifdef __EMSCRIPTEN__
    static constexpr std::size_t kBlockBytes = 64 * 1024;
#else
    static constexpr std::size_t kBlockBytes = 1024 * 1024;
#endif

private:
    struct Block;
    Block* NewBlock();
    static void Unlink(Block& b) noexcept;
    static void GiveBackFreePages(Block& b) noexcept;

    std::size_t slotBytes;
    std::uint32_t slotsPerBlock;
    Block* blocks = nullptr;   // every block of this pool, in a list
    Block* current = nullptr;  // one with a free slot, when known
    std::size_t blockCount = 0;
    std::size_t openBlocks = 0;  // blocks with a free slot
    std::size_t slotsOut = 0;
};

// Slots for objects of many sizes (a scene's components): one pool for each 16 bytes of size
// up to kMaxBytes, and one for each size between that needs only 8-byte alignment, each
// made the first time an object of its size comes.
class SizedSlots {
public:
    static constexpr std::size_t kStep = 16;
    static constexpr std::size_t kHalfStep = 8;
    static constexpr std::size_t kMaxBytes = 512;
    static constexpr std::size_t kMaxAlign = 64;
    // Whether an object of that size and alignment takes a slot rather than a heap block.
    static constexpr bool Takes(std::size_t bytes, std::size_t align) {
        return bytes <= kMaxBytes && align <= kMaxAlign;
    }
    // Room for an object that Takes; throws std::bad_alloc when the heap has none.
    void* Allocate(std::size_t bytes, std::size_t align);
    // The slot bytes handed out, over every pool.
    std::size_t SlotBytesOut() const;

private:
    std::unique_ptr<SlotPool> pools[kMaxBytes / kHalfStep];
};

}  // namespace engine
