/*
 * Checks that object names behave like plain text while equal names share one stored copy, and
 * that a transform's child list keeps its order. Each test makes its own engine, so a name can
 * also be watched after the engine it came from has ended.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Engine.h"

using namespace engine;

namespace {

TEST(ObjectName, ReadsAndAssignsLikeText) {
    Engine e;
    GameObject& a = e.CreateObject("Head");
    GameObject& b = e.CreateObject(std::string("Head"));
    GameObject& unnamed = e.CreateObject("");
    EXPECT_EQ(a.name, b.name);
    // Compares addresses, not characters: equal names point at the same stored text.
    EXPECT_EQ(a.name.c_str(), b.name.c_str());  // one text for both
    EXPECT_TRUE(a.name == "Head" && a.name == std::string("Head") && a.name == std::string_view("Head"));
    EXPECT_TRUE(unnamed.name.empty());
    EXPECT_EQ(unnamed.name, "");

    // Gives b another text and leaves the shared one untouched, so a still reads "Head".
    b.name = "Neck";
    EXPECT_EQ(a.name, "Head");  // the other keeps its own
    EXPECT_EQ(b.name, "Neck");
    EXPECT_NE(a.name, b.name);
    EXPECT_EQ("Body/" + b.name + "/" + a.name, "Body/Neck/Head");
    EXPECT_EQ(fmt::format("[{}]", b.name), "[Neck]");
    const std::string& text = a.name;
    EXPECT_EQ(text.size(), 4u);
    b.name = a.name;
    EXPECT_EQ(b.name, "Head");
    // Both objects are called "Head" again; the one created first is found.
    EXPECT_EQ(e.Find("Head"), &a);
}

TEST(ObjectName, OutlivesTheEngineThatKeptItsText) {
    ObjectName kept;
    {
        Engine e;
        // The copy has to keep the text alive by itself, as the engine ends with this block.
        kept = e.CreateObject("Zebra").name;
    }
    EXPECT_EQ(kept, "Zebra");
    ObjectName made = "Loose";  // no engine: a text of its own
    ObjectName copy = made;
    made = "Other";
    EXPECT_EQ(copy, "Loose");
}

// Children and components are short lists of their own: the order holds through moves.
TEST(ObjectName, ChildListsKeepTheirOrder) {
    Engine e;
    GameObject& root = e.CreateObject("Root");
    std::vector<Transform*> made;
    for (const char* n : {"A", "B", "C", "D", "E"})
        made.push_back(&e.CreateObject(n, &root.transform()).transform());
    auto names = [&] {
        std::string out;
        for (Transform* t : root.transform().Children())
            out += t->gameObject().name;
        return out;
    };
    EXPECT_EQ(names(), "ABCDE");
    // B becomes a root object and the rest close up without changing order.
    made[1]->SetParent(nullptr);
    EXPECT_EQ(names(), "ACDE");
    made[4]->SetSiblingIndex(0);
    EXPECT_EQ(names(), "EACD");
    // A child that returns goes to the end, not back to its old place.
    made[1]->SetParent(&root.transform());
    EXPECT_EQ(names(), "EACDB");
    EXPECT_EQ(made[3]->GetSiblingIndex(), 3);
    // A copy of the pointers, so it still counts five after C is destroyed. Its entry for C must
    // not be followed.
    const std::vector<Transform*> copy = root.transform().Children();
    e.DestroyImmediate(made[2]->gameObject());
    EXPECT_EQ(copy.size(), 5u);
    EXPECT_EQ(root.transform().Find("D"), made[3]);
}

}  // namespace
