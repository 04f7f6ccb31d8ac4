// Inside the physics folder: where the physics library's small pieces live (tree nodes,
// broadphase proxies, collision shapes, a body's bits). A herd landing makes and frees
// thousands of them among the level's own small blocks; freed there, they leave holes the
// heap can never hand back, pages half used for the rest of the level. Here they come from
// blocks of their own, one size to a block, and a block emptied goes back to the system at
// once. Large pieces (the library's growing arrays) still come from the heap, which hands
// their whole pages back.
#pragma once

#include <cstddef>

namespace engine::library_heap {

// Makes the library take its room here from now on; the first call does it, later ones do
// nothing. Pieces taken before still free as they were taken. Where pages cannot be handed
// back one block at a time (the browser), or under the sanitizers (which watch the heap),
// the library keeps its own allocator.
void Install();

// What the blocks hold: for memory figures and tests.
struct Figures {
    std::size_t blocks = 0;    // blocks holding pieces (each kBlockBytes)
    std::size_t bytesOut = 0;  // the slots of the pieces handed out
};
Figures Count();
inline constexpr std::size_t kBlockBytes = 4 * 1024;
inline constexpr std::size_t kMaxPiece = 512;  // larger pieces come from the heap

// The allocator itself, for the library and the tests. Piece of any size and alignment; a
// piece of the heap's, or one taken before Install, frees as the library's own would.
void* Take(std::size_t bytes, int alignment);
void Give(void* piece);
bool Installed();

}  // namespace engine::library_heap
