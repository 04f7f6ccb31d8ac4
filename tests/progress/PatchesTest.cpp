/*
 * Checks that a start of the game stores its build number and reports the one stored by the start
 * before, using successive components that share one in-memory store.
 */
#include <gtest/gtest.h>

#include "platform/system/PrefStore.h"
#include "progress/Patches.h"
#include "support/EngineFixture.h"

namespace {

class PatchesTest : public testing_support::EngineTest {
protected:
    PatchesTest() : store(engine().AddService(engine::PrefStore::OpenInMemory())) {}

    // One start of the game with the given build.
    Patches& Run(int versionCode) {
        Patches* p = nullptr;
        engine().Build([&] { p = &Create("Patches").AddComponent<Patches>(); });
        // Set between the build and the first frame, so that the frame's work sees this number and
        // not the component's default.
        p->newVersionCode = versionCode;
        Step();
        return *p;
    }

    engine::PrefStore& store;
};

TEST_F(PatchesTest, RecordsTheBuildThatRanAndRemembersTheOneBefore) {
    EXPECT_EQ(Run(12).oldVersionCode, 0);  // fresh install
    EXPECT_EQ(store.GetInt("VersionCode"), 12);
    EXPECT_EQ(Run(12).oldVersionCode, 12);  // same build again
    EXPECT_EQ(Run(15).oldVersionCode, 12);  // an upgrade
    EXPECT_EQ(store.GetInt("VersionCode"), 15);
}

}  // namespace
