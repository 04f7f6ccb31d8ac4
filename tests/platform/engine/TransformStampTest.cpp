// A transform's change stamp: whatever moves it, its parents or its place in the hierarchy
// gives a stamp it never had; reading poses or moving unrelated objects keeps it.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "support/EngineFixture.h"

using namespace engine;

namespace {

using TransformStamp = testing_support::EngineTest;

TEST_F(TransformStamp, EveryChangeUnderOrAboveGivesANewStampAndNothingElseDoes) {
    Transform& a = Create("A").transform();
    Transform& b = Create("B").transform();
    Transform& mid = Create("Mid", &a).transform();
    Transform& leaf = Create("Leaf", &mid).transform();
    Transform& other = Create("Other").transform();

    std::set<uint64_t> seen{leaf.ChangeStamp()};
    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"own position",
         [&] {
             leaf.SetLocalPosition({1, 0, 0});
         }},
        {"own world rotation", [&] { leaf.SetRotation(Quaternion::Euler(0, 30, 0)); }},
        {"own scale",
         [&] {
             leaf.SetLocalScale({2, 2, 2});
         }},
        {"parent moved",
         [&] {
             mid.SetPosition({0, 3, 0});
         }},
        {"grandparent turned",
         [&] {
             a.Rotate({0, 10, 0});
         }},
        {"parent under another root", [&] { mid.SetParent(&b, false); }},
        // Back where it was: the sum of the old chain must not come back.
        {"parent back under the first root", [&] { mid.SetParent(&a, false); }},
        {"out of the hierarchy", [&] { leaf.SetParent(nullptr, false); }},
        {"under its old parent again", [&] { leaf.SetParent(&mid, false); }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        c.change();
        EXPECT_TRUE(seen.insert(leaf.ChangeStamp()).second);
    }

    const uint64_t stamp = leaf.ChangeStamp();
    (void)leaf.position(), (void)leaf.rotation(), (void)leaf.lossyScale();
    other.SetPosition({5, 5, 5});
    b.SetPosition({1, 1, 1});
    EXPECT_EQ(leaf.ChangeStamp(), stamp);
}

// Position and rotation at once, under a parent moved, turned and scaled: the same pose to
// the bit as one after the other, and a new stamp.
TEST_F(TransformStamp, BothAtOnceGiveThePoseOfOneAfterTheOther) {
    Transform& parent = Create("Parent").transform();
    parent.SetLocalPosition({3, -1, 2});
    parent.SetLocalRotation(Quaternion::Euler(10, 40, -5));
    parent.SetLocalScale({2, 1, 0.5f});
    Transform& once = Create("Once", &parent).transform();
    Transform& apart = Create("Apart", &parent).transform();
    const Vector3 p(7, 0.5f, -3);
    const Quaternion q = Quaternion::Euler(0, 75, 20);
    const uint64_t stamp = once.ChangeStamp();
    once.SetPositionAndRotation(p, q);
    apart.SetPosition(p);
    apart.SetRotation(q);
    EXPECT_EQ(once.localPosition(), apart.localPosition());
    EXPECT_EQ(once.localRotation(), apart.localRotation());
    EXPECT_NE(once.ChangeStamp(), stamp);

    once.SetLocalPositionAndRotation({1, 2, 3}, Quaternion::Euler(0, 5, 0));
    EXPECT_EQ(once.localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(once.localRotation(), Quaternion::Euler(0, 5, 0));
}

}  // namespace
