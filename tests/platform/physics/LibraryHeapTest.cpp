#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/physics/LibraryHeap.h"
#include "platform/physics/PhysicsWorld.h"

namespace lh = engine::library_heap;

namespace {

struct Piece {
    void* at;
    std::size_t bytes;
    int align;
};

// Pieces of every size, in the library's blocks and past them, each aligned as asked, each
// holding its own bytes while the others come and go, and every kind given back alike.
TEST(LibraryHeap, PiecesKeepTheirBytesAndAlignment) {
    engine::PhysicsWorld world;  // a world puts the library on these blocks
    std::vector<Piece> pieces;
    for (std::size_t bytes : {std::size_t(1), std::size_t(16), std::size_t(24), std::size_t(48),
                              std::size_t(200), lh::kMaxPiece, lh::kMaxPiece + 1, std::size_t(5000)})
        for (int align : {4, 16, 64})
            for (int i = 0; i < 40; ++i)
                pieces.push_back({lh::Take(bytes, align), bytes, align});
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece& p = pieces[i];
        ASSERT_NE(p.at, nullptr);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p.at) % std::uintptr_t(p.align), 0u) << p.bytes;
        std::memset(p.at, int(i & 0xff), p.bytes);
    }
    for (std::size_t i = 0; i < pieces.size(); i += 2)
        lh::Give(pieces[i].at);
    for (std::size_t i = 1; i < pieces.size(); i += 2) {
        const auto* bytes = static_cast<const unsigned char*>(pieces[i].at);
        for (std::size_t k = 0; k < pieces[i].bytes; ++k)
            ASSERT_EQ(bytes[k], i & 0xff) << pieces[i].bytes;
        lh::Give(pieces[i].at);
    }
    lh::Give(nullptr);
}

// Blocks emptied go back (bar one to build in for each size), so a burst leaves nothing.
TEST(LibraryHeap, ABurstGivenBackLeavesItsBlocksFree) {
    engine::PhysicsWorld world;
    if (!lh::Installed()) GTEST_SKIP() << "the library keeps its own allocator here";
    const lh::Figures before = lh::Count();
    std::vector<void*> burst;
    for (int i = 0; i < 5000; ++i)
        burst.push_back(lh::Take(48, 16));
    const lh::Figures full = lh::Count();
    EXPECT_GE(full.bytesOut - before.bytesOut, 5000u * 48);
    EXPECT_GE(full.blocks - before.blocks, 5000u * 48 / lh::kBlockBytes);
    for (void* p : burst)
        lh::Give(p);
    EXPECT_LE(lh::Count().blocks, before.blocks + 1);
    EXPECT_EQ(lh::Count().bytesOut, before.bytesOut);
}

}  // namespace
