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

}  // namespace
