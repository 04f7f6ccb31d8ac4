#include "platform/physics/LibraryHeap.h"

#include <LinearMath/btAlignedAllocator.h>

#include <cstdint>
#include <cstdlib>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <sys/mman.h>
#define RB_LIBRARY_HEAP 1
#endif
// The sanitizers watch the library's pieces in the heap, as they watch ours.
#if defined(__SANITIZE_ADDRESS__)
#undef RB_LIBRARY_HEAP
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#undef RB_LIBRARY_HEAP
#endif
#endif

namespace engine::library_heap {

namespace {

// The heap's way, as the library does it by default: the block from malloc, the piece
// aligned inside it, the block's start kept just before the piece.
void* TakeFromHeap(std::size_t bytes, int alignment) {
    const auto align = static_cast<std::uintptr_t>(alignment > 0 ? alignment : 16);
    char* real = static_cast<char*>(std::malloc(bytes + sizeof(void*) + (align - 1)));
    if (!real) return nullptr;
    const auto at = (reinterpret_cast<std::uintptr_t>(real) + sizeof(void*) + align - 1) & ~(align - 1);
    void* piece = reinterpret_cast<void*>(at);
    static_cast<void**>(piece)[-1] = real;
    return piece;
}
void GiveToHeap(void* piece) {
    if (piece) std::free(static_cast<void**>(piece)[-1]);
}

#ifdef RB_LIBRARY_HEAP

constexpr std::size_t kStep = 16;  // the library aligns its pieces to 16 bytes
constexpr std::size_t kClasses = kMaxPiece / kStep;
constexpr std::size_t kRegionBytes = std::size_t(1) << 30;  // address room only, not memory
constexpr std::uint32_t kBlocks = kRegionBytes / kBlockBytes;
constexpr std::uint32_t kNone = ~std::uint32_t(0);

struct Block {
    void* freeList = nullptr;                  // pieces given back, each holding the next
    std::uint32_t used = 0;                    // pieces out
    std::uint32_t carved = 0;                  // pieces ever handed out from the untouched end
    std::uint32_t prev = kNone, next = kNone;  // in its size's list of blocks with room, or the spares
    std::uint16_t size = 0;                    // of its pieces; 0: not in use
};

// The blocks are carved from one range of addresses reserved at the start, so a piece is
// told from the heap's by its address alone. Objects of the library live on the engine's
// thread, so nothing here locks.
struct Heap {
    char* region = nullptr;
    Block* blocks = nullptr;           // by block, in a reservation of their own
    std::uint32_t fresh = 0;           // blocks never used start here
    std::uint32_t spare = kNone;       // emptied blocks, pages handed back, for any size
    std::uint32_t withRoom[kClasses];  // per size: blocks with a free piece
    std::size_t inUse = 0, bytesOut = 0;

    Heap() {
        for (auto& h : withRoom)
            h = kNone;
    }
    bool Reserve() {
        void* r = mmap(nullptr, kRegionBytes, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (r == MAP_FAILED) return false;
        void* b = mmap(nullptr, sizeof(Block) * kBlocks, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (b == MAP_FAILED) {
            munmap(r, kRegionBytes);
            return false;
        }
        region = static_cast<char*>(r);
        blocks = static_cast<Block*>(b);  // zero pages: every block unused
        return true;
    }
    bool Owns(const void* p) const {
        const auto at = reinterpret_cast<std::uintptr_t>(p), from = reinterpret_cast<std::uintptr_t>(region);
        return region && at >= from && at - from < kRegionBytes;
    }
    char* Start(std::uint32_t b) const { return region + std::size_t(b) * kBlockBytes; }
    std::uint32_t PerBlock(const Block& b) const { return std::uint32_t(kBlockBytes / b.size); }

    void Link(std::uint32_t& head, std::uint32_t b) {
        blocks[b].prev = kNone;
        blocks[b].next = head;
        if (head != kNone) blocks[head].prev = b;
        head = b;
    }
    void Unlink(std::uint32_t& head, std::uint32_t b) {
        Block& k = blocks[b];
        if (k.prev != kNone)
            blocks[k.prev].next = k.next;
        else
            head = k.next;
        if (k.next != kNone) blocks[k.next].prev = k.prev;
        k.prev = k.next = kNone;
    }

    void* Take(std::size_t bytes) {
        const std::size_t c = (bytes ? bytes - 1 : 0) / kStep;
        std::uint32_t b = withRoom[c];
        if (b == kNone) {
            if (spare != kNone) {
                b = spare;
                Unlink(spare, b);
            } else if (fresh < kBlocks) {
                b = fresh++;
            } else {
                return nullptr;
            }
            blocks[b] = Block{};
            blocks[b].size = static_cast<std::uint16_t>((c + 1) * kStep);
            Link(withRoom[c], b);
            ++inUse;
        }
        Block& k = blocks[b];
        void* piece = k.freeList;
        if (piece)
            k.freeList = *static_cast<void**>(piece);
        else
            piece = Start(b) + std::size_t(k.carved++) * k.size;
        ++k.used;
        bytesOut += k.size;
        if (!k.freeList && k.carved == PerBlock(k)) Unlink(withRoom[c], b);
        return piece;
    }

    void Give(void* piece) {
        const auto b = static_cast<std::uint32_t>((static_cast<char*>(piece) - region) / kBlockBytes);
        Block& k = blocks[b];
        const std::size_t c = k.size / kStep - 1;
        const bool wasFull = !k.freeList && k.carved == PerBlock(k);
        *static_cast<void**>(piece) = k.freeList;
        k.freeList = piece;
        --k.used;
        bytesOut -= k.size;
        if (wasFull) Link(withRoom[c], b);
        // An emptied block goes back unless it is its size's last place to build in (a
        // piece made and freed every step would otherwise fault a page in every time).
        if (k.used == 0 && !(withRoom[c] == b && k.next == kNone)) {
            Unlink(withRoom[c], b);
            madvise(Start(b), kBlockBytes, MADV_DONTNEED);
            k = Block{};
            Link(spare, b);
            --inUse;
        }
    }
};

Heap& TheHeap() {
    static Heap heap;
    return heap;
}

void* LibraryTake(std::size_t bytes, int alignment) {
    return Take(bytes, alignment);
}
void LibraryGive(void* piece) {
    Give(piece);
}

bool installed = false;

#endif

}  // namespace

void Install() {
#ifdef RB_LIBRARY_HEAP
    if (installed) return;
    if (!TheHeap().Reserve()) return;
    installed = true;
    btAlignedAllocSetCustomAligned(LibraryTake, LibraryGive);
#endif
}

bool Installed() {
#ifdef RB_LIBRARY_HEAP
    return installed;
#else
    return false;
#endif
}

Figures Count() {
#ifdef RB_LIBRARY_HEAP
    return {TheHeap().inUse, TheHeap().bytesOut};
#else
    return {};
#endif
}

void* Take(std::size_t bytes, int alignment) {
#ifdef RB_LIBRARY_HEAP
    if (installed && alignment <= 16 && bytes <= kMaxPiece)
        if (void* p = TheHeap().Take(bytes)) return p;
#endif
    return TakeFromHeap(bytes, alignment);
}

void Give(void* piece) {
    if (!piece) return;
#ifdef RB_LIBRARY_HEAP
    if (TheHeap().Owns(piece)) return TheHeap().Give(piece);
#endif
    GiveToHeap(piece);
}

}  // namespace engine::library_heap
