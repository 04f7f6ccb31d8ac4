#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <set>
#include <type_traits>
#include <vector>

#include "platform/engine/CompactList.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SlotPool.h"

using engine::SlotPool;

namespace {

std::vector<void*> Take(SlotPool& pool, int n) {
    std::vector<void*> out;
    for (int i = 0; i < n; ++i)
        out.push_back(pool.Allocate());
    return out;
}

TEST(SlotPool, SlotsAreDistinctAlignedAndReused) {
    SlotPool pool(40);
    std::vector<void*> slots;
    while (pool.BlockCount() < 2)  // a full block and the first slot of a second
        slots.push_back(pool.Allocate());
    EXPECT_EQ(std::set<void*>(slots.begin(), slots.end()).size(), slots.size());
    for (void* s : slots)
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(s) % alignof(std::max_align_t), 0u);
    // An emptied block goes; a slot given back in a full one is the next one handed out.
    SlotPool::Free(slots.back());
    slots.pop_back();
    EXPECT_EQ(pool.BlockCount(), 1u);
    SlotPool::Free(slots[1]);
    EXPECT_EQ(pool.Allocate(), slots[1]);
    for (void* s : slots)
        SlotPool::Free(s);
    EXPECT_EQ(pool.BlockCount(), 1u);  // the last empty block stays to build in
    // Emptied blocks are gone from the pool's list: it builds on without touching them.
    auto again = Take(pool, 10);
    EXPECT_EQ(pool.BlockCount(), 1u);
    for (void* s : again)
        SlotPool::Free(s);
}

TEST(SlotPool, SlotsOutliveTheirPool) {
    std::vector<void*> slots;
    {
        SlotPool pool(224);
        slots = Take(pool, 400);
        for (void* s : slots)
            *static_cast<long*>(s) = 7;  // the room is the caller's to write
    }
    for (void* s : slots)
        SlotPool::Free(s);  // after the pool: the blocks go as they empty
}

TEST(SlotPool, SlotsKeptPastTheirPoolKeepTheirBytesWhenTheRestGoBack) {
    // The pages of a block that hold no slot still out go back to the system with the pool;
    // a slot kept across a page's edge keeps both pages.
    std::vector<void*> kept;
    {
        SlotPool pool(40);
        std::vector<void*> slots = Take(pool, 20000);
        for (size_t i = 0; i < slots.size(); ++i)
            std::memset(slots[i], static_cast<int>(i % 251) + 1, 40);
        for (size_t i = 0; i < slots.size(); ++i) {
            if (i % 997 == 0 || i == 100)  // 100: the first slot across a page
                kept.push_back(slots[i]);
            else
                SlotPool::Free(slots[i]);
        }
    }
    for (void* s : kept) {
        const auto* bytes = static_cast<const unsigned char*>(s);
        EXPECT_EQ(bytes[0], bytes[39]);
        EXPECT_NE(bytes[39], 0);
    }
    for (void* s : kept)
        SlotPool::Free(s);
}

}  // namespace

namespace {

// Objects, their components and the lives their handles share sit in the engine's slots; a
// handle kept past the engine still reads as null, and letting it go after is safe.
TEST(SlotPool, HandlesOutliveTheEngineThatMadeTheirObjects) {
    engine::Ref<engine::GameObject> object;
    engine::Ref<engine::Transform> part;
    {
        engine::Engine e;
        e.Build([&] {
            engine::GameObject& root = e.CreateObject("Root");
            engine::GameObject& child = e.CreateObject("Child", &root.transform());
            object = &root;
            part = &child.transform();
        });
        EXPECT_TRUE(object && part);
        EXPECT_EQ(part->parent(), &object->transform());
    }
    EXPECT_FALSE(object);
    EXPECT_FALSE(part);
}

}  // namespace

namespace {

// Short lists take the engine's 8-aligned slots, longer ones heap blocks; a list keeps its
// items through every regrow and may be let go with or without the engine that made it.
TEST(SlotPool, ListsMoveBetweenSlotsAndHeapAndOutliveTheirEngine) {
    SlotPool tight(24, 8);
    auto packed = Take(tight, 2);
    EXPECT_EQ(static_cast<char*>(packed[1]) - static_cast<char*>(packed[0]), 24);
    for (void* s : packed)
        SlotPool::Free(s);

    int items[20] = {};
    engine::CompactList<int*> madeBefore;  // a heap block: no engine yet
    madeBefore.push_back(&items[0]);
    engine::CompactList<int*> kept;
    {
        engine::Engine e;
        madeBefore.push_back(&items[1]);
        madeBefore.push_back(&items[2]);  // regrown inside the engine
        for (int i = 0; i < 20; ++i)
            kept.push_back(&items[i]);  // through both slot sizes onto the heap
        kept.erase(kept.begin() + 3, kept.end());
        kept.shrink_to_fit();  // back into a slot
        madeBefore = engine::CompactList<int*>();
    }
    ASSERT_EQ(kept.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(kept[i], &items[i]);
    kept.push_back(&items[3]);  // grown after the engine: a heap block again
    EXPECT_EQ(kept.back(), &items[3]);
}

}  // namespace

namespace {

// A pool that fills block after block still finds a slot given back in an old full block
// before it adds another.
TEST(SlotPool, ASlotGivenBackInAnOldBlockIsFoundOnceTheNewestFills) {
    SlotPool pool(4096);
    std::vector<void*> slots;
    while (pool.BlockCount() < 3)
        slots.push_back(pool.Allocate());
    void* old = slots.front();
    SlotPool::Free(old);
    void* next = nullptr;
    do {
        next = pool.Allocate();  // the rest of the newest block, then the old one's slot
        slots.push_back(next);
    } while (next != old && pool.BlockCount() == 3);
    EXPECT_EQ(next, old);
    EXPECT_EQ(pool.BlockCount(), 3u);
    slots.front() = nullptr;  // given back above, and handed out again as the last
    for (void* s : slots)
        SlotPool::Free(s);
}

struct Small : engine::Component {
    char bytes[8];
};
struct alignas(64) Aligned : engine::Component {
    char bytes[100];
};
struct Large : engine::Component {
    char bytes[2000];  // past the slots: a heap block of its own
};

// Components of every size take the engine's slots, or a heap block past them; each keeps its
// alignment, and one made with no engine running, or ended after its engine, goes cleanly.
TEST(SlotPool, ComponentsOfEverySizeLiveInSlotsAndMayOutliveTheirEngine) {
    auto loose = std::make_unique<Aligned>();  // no engine yet
    std::unique_ptr<engine::Component> small, aligned, large;
    {
        engine::Engine e;
        small = std::make_unique<Small>();
        aligned = std::make_unique<Aligned>();
        large = std::make_unique<Large>();
        auto& onObject = e.CreateObject("Holder").AddComponent<Aligned>();
        for (const void* p : {static_cast<const void*>(loose.get()), static_cast<const void*>(aligned.get()),
                              static_cast<const void*>(&onObject)})
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % 64, 0u);
        EXPECT_NE(small.get(), nullptr);
        EXPECT_NE(large.get(), nullptr);
    }
    small.reset();
    aligned.reset();
    large.reset();
    loose.reset();
}

template <int N>
struct Words : engine::Component {
    std::uint64_t words[N];
};
// One of an odd number of 8 bytes (aligned to 8 at most) and one of a whole number of 16.
using OddEights = std::conditional_t<sizeof(Words<1>) % 16 == 8, Words<1>, Words<2>>;
using Sixteens = std::conditional_t<sizeof(Words<1>) % 16 == 8, Words<2>, Words<1>>;

// A component whose size tells it needs no more than 8-byte alignment takes a slot of its
// very size, its neighbour right after it; one of a whole number of 16 bytes keeps its
// 16-byte alignment. A list of five, once fitted, takes a slot of its own too.
TEST(SlotPool, SlotsFitComponentsAndListsToTheirSize) {
    static_assert(sizeof(OddEights) % 16 == 8 && sizeof(Sixteens) % 16 == 0);
    engine::Engine e;
    const auto grows = [&](auto make) {
        const std::size_t before = e.SlotBytesOut();
        make();
        return e.SlotBytesOut() - before;
    };
    std::unique_ptr<OddEights> a, b;
    std::unique_ptr<Sixteens> c;
    EXPECT_EQ(grows([&] { a = std::make_unique<OddEights>(), b = std::make_unique<OddEights>(); }),
              2 * sizeof(OddEights));
    EXPECT_EQ(reinterpret_cast<char*>(b.get()) - reinterpret_cast<char*>(a.get()),
              static_cast<std::ptrdiff_t>(sizeof(OddEights)));
    a->words[0] = b->words[0] = ~std::uint64_t(0);  // each holds all its bytes
    EXPECT_EQ(grows([&] { c = std::make_unique<Sixteens>(); }), sizeof(Sixteens));
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(c.get()) % 16, 0u);

    int items[5] = {};
    engine::CompactList<int*> five;
    for (int& i : items)
        five.push_back(&i);  // grown past the slots onto the heap
    EXPECT_EQ(grows([&] { five.shrink_to_fit(); }), 48u);
    EXPECT_EQ(five[4], &items[4]);
}

}  // namespace
