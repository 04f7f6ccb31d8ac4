// Fixed-size slots carved from large blocks: a scene holds tens of thousands of objects of
// one size, and one heap block each would pay the allocator's header and rounding on every
// one. A slot's block is found from its address, so a slot can be given back after its pool
// is gone; a block goes back to the heap when its last slot does.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

class SlotPool {
public:
    // slotBytes is rounded up to the alignment of any object that fits it (8 bytes for the
    // smallest, else that of any type).
    explicit SlotPool(std::size_t slotBytes);
    ~SlotPool();
    SlotPool(const SlotPool&) = delete;
    SlotPool& operator=(const SlotPool&) = delete;

    // Room for one object; throws std::bad_alloc when the heap has none.
    void* Allocate();
    // Gives a slot of any pool back.
    static void Free(void* slot) noexcept;

    std::size_t BlockCount() const { return blockCount; }
    static constexpr std::size_t kBlockBytes = 64 * 1024;

private:
    struct Block;
    Block* NewBlock();
    static void Unlink(Block& b) noexcept;

    std::size_t slotBytes;
    std::uint32_t slotsPerBlock;
    Block* blocks = nullptr;   // every block of this pool, in a list
    Block* current = nullptr;  // one with a free slot, when known
    std::size_t blockCount = 0;
};

}  // namespace engine
