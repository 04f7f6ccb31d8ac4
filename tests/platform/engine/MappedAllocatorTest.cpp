#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/engine/MappedAllocator.h"

namespace {

// A table grows from a heap block into mappings of its own and back, keeping what it holds;
// every mapping goes back when the table does.
TEST(MappedAllocator, TablesKeepTheirItemsAcrossTheMappingSize) {
    const std::size_t before = engine::detail::MappedTableBytes();
    {
        std::vector<std::uint32_t, engine::MappedAllocator<std::uint32_t>> table;
        for (std::uint32_t i = 0; i < 100000; ++i)
            table.push_back(i * 7);
        if (engine::detail::TableIsMapped(table.capacity() * sizeof(std::uint32_t))) {
            EXPECT_EQ(engine::detail::MappedTableBytes() - before, table.capacity() * sizeof(std::uint32_t));
        }
        for (std::uint32_t i = 0; i < 100000; ++i)
            ASSERT_EQ(table[i], i * 7);
        table.resize(10);
        table.shrink_to_fit();  // back into a heap block
        EXPECT_EQ(engine::detail::MappedTableBytes(), before);
        EXPECT_EQ(table[9], 63u);
    }
    EXPECT_EQ(engine::detail::MappedTableBytes(), before);
}

}  // namespace
