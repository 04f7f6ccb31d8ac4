// Inside the physics folder: room for the library's bodies, in blocks of a few. A herd
// makes thousands of bodies as it lands and lets most of them go once it stands; taken from
// blocks of their own, a whole block falls free and its pages can go back to the system,
// where bodies scattered among the level's small blocks would leave holes that stay resident.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace engine {

class BodyPool {
public:
    explicit BodyPool(std::size_t objectSize);
    BodyPool(const BodyPool&) = delete;
    BodyPool& operator=(const BodyPool&) = delete;

    void* Take();  // room for one object, aligned for the library's maths
    void Give(void* room);
    std::size_t Blocks() const { return blocks.size(); }
    std::size_t FreedBlocks() const { return freed; }  // emptied and let go since ClearFreed
    void ClearFreed() { freed = 0; }

    // Small blocks: a body still kept (one near the car, say) holds its whole block.
    static constexpr std::size_t perBlock = 16;

private:
    struct AlignedFree {
        void operator()(std::byte* p) const;
    };
    struct Block {
        std::unique_ptr<std::byte, AlignedFree> room;
        std::vector<uint8_t> free;  // indices of the empty places
    };
    std::size_t size;                    // of one place
    std::map<std::byte*, Block> blocks;  // by start: a place finds its block
    std::set<std::byte*> withRoom;       // the starts of blocks with empty places; the lowest fills first
    std::size_t freed = 0;
};

// Whole pages left free inside the heap go back to the system, where the C library can.
// For after a burst of freeing: it walks the heap's free lists.
void ReturnFreePages();

}  // namespace engine
