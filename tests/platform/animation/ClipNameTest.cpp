/*
 * Checks that clip names and lists of them share their contents when copied, which is shown by
 * comparing addresses rather than text. Equality goes by text instead, so names made separately
 * still match, and default-made names and lists are empty.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/animation/ClipName.h"

using engine::ClipList;
using engine::ClipName;

namespace {

TEST(ClipNameTest, CopiesShareOneTextAndANewTextLeavesTheOthersAlone) {
    const ClipName walk = "walk";
    ClipName copy = walk;
    EXPECT_EQ(&copy.str(), &walk.str());  // one text for both
    // Assignment must give copy a text of its own rather than write into the shared one, or walk
    // would change too.
    copy = std::string("run");
    EXPECT_EQ(walk, "walk");
    EXPECT_EQ(copy, "run");
    EXPECT_NE(copy, walk);
    EXPECT_EQ(copy, ClipName(std::string_view("run")));  // equal texts, made apart
    EXPECT_EQ(copy, std::string("run"));
    EXPECT_TRUE(ClipName().empty());
    EXPECT_TRUE(ClipName("").empty());
    EXPECT_EQ(ClipName(), "");
}

TEST(ClipNameTest, AListIsSharedByItsCopiesAndMadeFromStrings) {
    const ClipList draws = std::vector<std::string>{"idle", "walk", "walk"};
    const ClipList copy = draws;
    ASSERT_EQ(copy.size(), 3u);
    EXPECT_EQ(&copy[0], &draws[0]);
    EXPECT_EQ(copy[2], "walk");
    std::vector<std::string> seen(copy.begin(), copy.end());
    EXPECT_EQ(seen, (std::vector<std::string>{"idle", "walk", "walk"}));
    EXPECT_TRUE(ClipList().empty());
    EXPECT_EQ(ClipList().begin(), ClipList().end());
    EXPECT_TRUE(ClipList(std::vector<std::string>{}).empty());
}

}  // namespace
