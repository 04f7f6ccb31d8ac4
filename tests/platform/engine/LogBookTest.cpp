// The log book keeps the newest lines only, so an hours-long session's memory stays flat.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Debug.h"

using namespace engine;

namespace {

TEST(LogBook, KeepsTheNewestLinesAndCountsTheDroppedOnes) {
    LogBook book;
    const size_t extra = 5;
    for (size_t i = 0; i < LogBook::kMaxLines + extra; ++i)
        Debug::Log("line " + std::to_string(i));
    EXPECT_EQ(book.Lines().size(), LogBook::kMaxLines);
    EXPECT_EQ(book.Dropped(), extra);
    EXPECT_EQ(book.Lines().front().text, "line " + std::to_string(extra));
    EXPECT_EQ(book.Lines().back().text, "line " + std::to_string(LogBook::kMaxLines + extra - 1));
    book.Clear();
    EXPECT_EQ(book.Dropped(), 0u);
}

}  // namespace
