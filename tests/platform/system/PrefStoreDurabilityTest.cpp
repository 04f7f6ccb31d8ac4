// A game killed outright (the OS reclaiming it, a crash) keeps every frame it finished and
// none of the frame it was in: proven with a child process that dies by SIGKILL.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "SystemTestSupport.h"
#include "platform/system/PrefStore.h"

using engine::PrefStore;
using system_test::ScratchDir;

namespace {

// Runs `body` in a child and expects the child to die by SIGKILL.
template <class Body>
void InChildKilled(Body body) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        body();
        _exit(3);  // the body should have killed us
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
}

TEST(PrefStoreDurabilityTest, AFrameCommittedBeforeTheKillSurvivesWhole) {
    ScratchDir dir;
    InChildKilled([&] {
        auto store = PrefStore::Open(dir.Path());
        store->SetInt("money", 250);
        store->SetString("digest", "d250");
        store->Run(0);
        kill(getpid(), SIGKILL);
    });
    auto store = PrefStore::Open(dir.Path());
    EXPECT_EQ(store->GetInt("money"), 250);
    EXPECT_EQ(store->GetString("digest"), "d250");
}

TEST(PrefStoreDurabilityTest, AFrameKilledBeforeItsCommitLeavesNothing) {
    ScratchDir dir;
    {
        auto store = PrefStore::Open(dir.Path());
        store->SetInt("money", 100);
        store->SetString("digest", "d100");
    }
    InChildKilled([&] {
        auto store = PrefStore::Open(dir.Path());
        store->SetInt("money", 250);
        store->SetString("digest", "d250");
        kill(getpid(), SIGKILL);
    });
    auto store = PrefStore::Open(dir.Path());
    EXPECT_EQ(store->GetInt("money"), 100);
    EXPECT_EQ(store->GetString("digest"), "d100");
}

// Killed at an unknown moment while it writes the pair frame after frame: whatever frame the
// file holds, it holds both halves of it.
TEST(PrefStoreDurabilityTest, AKillAtAnyMomentNeverSplitsAFrame) {
    ScratchDir dir;
    std::mt19937 rng(11);
    for (int round = 0; round < 12; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            auto store = PrefStore::Open(dir.Path());
            for (int frame = 1;; ++frame) {
                const int money = round * 1000000 + frame;
                store->SetInt("money", money);
                store->SetString("digest", "d" + std::to_string(money));
                store->Run(0);
                if (frame == 1 && write(ready[1], "r", 1) != 1) _exit(4);
            }
        }
        close(ready[1]);
        char signal = 0;
        ASSERT_EQ(read(ready[0], &signal, 1), 1);
        close(ready[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(rng() % 3000));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);

        auto store = PrefStore::Open(dir.Path());
        const int money = store->GetInt("money");
        EXPECT_GE(money, round * 1000000 + 1);  // at least the frame it reported
        EXPECT_EQ(store->GetString("digest"), "d" + std::to_string(money));
    }
}

}  // namespace
