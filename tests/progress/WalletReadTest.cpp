// What a wallet makes of a balance some other tool stored: a whole real reads as its
// integer and keeps its digest; anything it cannot read as a balance resets it to 0 with a
// warning that names the reason, never in silence.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/system/PrefStore.h"
#include "progress/PlayerMoney2.h"
#include "progress/Utilities.h"
#include "support/EngineFixture.h"

namespace {

class WalletReadTest : public testing_support::EngineTest {
protected:
    WalletReadTest() : store(engine().AddService(engine::PrefStore::OpenInMemory())) {}
    int Load() {
        PlayerMoney2* w = nullptr;
        engine().Build([&] { w = &Create("Wallet").AddComponent<PlayerMoney2>(); });
        return w->moneyAmount;
    }
    int WarningsWith(const std::string& fragment) {
        int n = 0;
        for (const auto& line : log().Lines())
            n += line.level == engine::LogLevel::Warning && line.text.find(fragment) != std::string::npos;
        return n;
    }
    engine::PrefStore& store;
};

TEST_F(WalletReadTest, AWholeRealBalanceReadsAsItsIntegerWithItsDigest) {
    store.SetFloat("money", 500.0f);  // what the file gives for a REAL 500.0
    store.SetString(Utilities::moneyVerifyField(), Utilities::Md5Sum("500"));
    EXPECT_EQ(Load(), 500);
    EXPECT_EQ(WarningsWith("wallet"), 0);
}

TEST_F(WalletReadTest, EveryResetSaysWhy) {
    struct Row {
        const char* what;
        void (*store)(engine::PrefStore&);
        const char* reason;
    } rows[] = {
        {"digest of another balance",
         [](engine::PrefStore& s) {
             s.SetInt("money", 99999);
             s.SetString(Utilities::moneyVerifyField(), Utilities::Md5Sum("1500"));
         },
         "its digest does not match"},
        {"no digest", [](engine::PrefStore& s) { s.SetInt("money", 1500); }, "no digest is stored with it"},
        {"text", [](engine::PrefStore& s) { s.SetString("money", "500"); }, "is text, not a number"},
        {"a fraction", [](engine::PrefStore& s) { s.SetFloat("money", 500.5f); }, "not a whole number"},
        {"out of range", [](engine::PrefStore& s) { s.SetFloat("money", 1e12f); }, "not a whole number"},
        {"not a number", [](engine::PrefStore& s) { s.SetFloat("money", NAN); }, "not a whole number"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        store.DeleteAll();
        log().Clear();
        r.store(store);
        EXPECT_EQ(Load(), 0);
        EXPECT_EQ(WarningsWith(std::string("wallet: the stored balance was reset to 0: ")), 1);
        EXPECT_EQ(WarningsWith(r.reason), 1);
        EXPECT_EQ(store.GetInt("money", -1), 0);  // stored again, as a pair
        EXPECT_EQ(store.GetString(Utilities::moneyVerifyField()), Utilities::Md5Sum("0"));
    }
}

}  // namespace
