// Money earned in a frame is on disk once that frame ends: a game killed right after it
// (the OS reclaiming it, a crash) starts again with the balance and a digest that matches.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "platform/engine/Engine.h"
#include "platform/system/PrefStore.h"
#include "progress/PlayerMoney2.h"
#include "progress/Utilities.h"
#include "support/EngineFixture.h"

namespace {

// Pays a reward from inside the frame, as a collected animal does.
class PaysInUpdate : public engine::Behaviour {
public:
    int reward = 0;
    void Update() override {
        if (reward == 0) return;
        GetComponent<PlayerMoney2>()->AddMoney(reward);
        reward = 0;
    }
};

// In the child: earn money in one frame, let the frame end, then die without any clean-up.
[[noreturn]] void EarnAndDie(const std::filesystem::path& dir) {
    engine::Engine game;
    game.AddService(engine::PrefStore::Open(dir));
    game.Build([&] {
        auto& o = game.CreateObject("GameController");
        o.AddComponent<PlayerMoney2>();
        o.AddComponent<PaysInUpdate>().reward = 10000;
    });
    game.Frame(1.0f / 60);
    raise(SIGKILL);
    _exit(3);  // not reached
}

TEST(WalletCrashTest, MoneyEarnedInAFrameSurvivesAKillRightAfterIt) {
    const std::filesystem::path dir = testing_support::MakeTempDir("rb-wallet-crash");
    {
        // A balance from an earlier run, so the test also shows the new one replaced it.
        auto earlier = engine::PrefStore::Open(dir);
        earlier->SetInt("money", 500);
        earlier->SetString(Utilities::moneyVerifyField(), Utilities::Md5Sum("500"));
    }
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) EarnAndDie(dir);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;

    {
        engine::Engine next;
        engine::PrefStore& store = next.AddService(engine::PrefStore::Open(dir));
        EXPECT_EQ(store.GetInt("money"), 10500);
        EXPECT_EQ(store.GetString(Utilities::moneyVerifyField()), Utilities::Md5Sum("10500"));
        // The next start's wallet trusts it rather than resetting it.
        EXPECT_EQ(next.CreateObject("Wallet").AddComponent<PlayerMoney2>().moneyAmount, 10500);
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

}  // namespace
