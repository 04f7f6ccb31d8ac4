// Both wallets share "money" and its digest: a change is stored at once with a matching
// digest, and a balance edited outside the game is reset to 0 without a word.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/system/PrefStore.h"
#include "progress/PlayerMoney.h"
#include "progress/PlayerMoney2.h"
#include "progress/Utilities.h"
#include "support/EngineFixture.h"

namespace {

// The digest is taken over the balance in decimal text, sign included, with the default salt. It
// must be spelled just as the wallets spell it, or no stored pair would match.
std::string DigestOf(int balance) {
    return Utilities::Md5Sum(std::to_string(balance));
}

class WalletTest : public testing_support::EngineTest {
protected:
    WalletTest() : store(engine().AddService(engine::PrefStore::OpenInMemory())) {}

    // Adds a wallet on an object of its own, so several can share one store. A PlayerMoney2 has
    // already checked the store when this returns; a PlayerMoney has not, which is why
    // AddOldWallet steps a frame.
    template <class Wallet>
    Wallet& AddWallet() {
        Wallet* w = nullptr;
        engine().Build([&] { w = &Create("Wallet").AddComponent<Wallet>(); });
        return *w;
    }
    // The older wallet loads once before its first frame.
    PlayerMoney& AddOldWallet() {
        PlayerMoney& w = AddWallet<PlayerMoney>();
        Step();
        return w;
    }
    std::string StoredDigest() const { return store.GetString(Utilities::moneyVerifyField()); }
    bool HoldsMatchingPair(int balance) const {
        // HasKey is asked as well because GetInt answers 0 for a missing key, which would look
        // like a stored balance of 0.
        return store.HasKey("money") && store.GetInt("money") == balance &&
               StoredDigest() == DigestOf(balance);
    }

    engine::PrefStore& store;
};

TEST_F(WalletTest, AFreshDeviceShowsNothingStoredUntilTheFirstReward) {
    PlayerMoney2& wallet = AddWallet<PlayerMoney2>();
    EXPECT_EQ(wallet.moneyAmount, 0);
    EXPECT_EQ(wallet.GetMoney(), 0);
    // Finding neither key is a fresh start, not a damaged pair, so loading and GetMoney write
    // nothing.
    EXPECT_FALSE(store.HasKey("money"));
    EXPECT_FALSE(store.HasKey(Utilities::moneyVerifyField()));

    wallet.AddMoney(10000);  // a collected animal
    EXPECT_EQ(wallet.moneyAmount, 10000);
    EXPECT_TRUE(HoldsMatchingPair(10000));
    wallet.AddMoney(150);
    EXPECT_TRUE(HoldsMatchingPair(10150));
}

// What a device may hold when a wallet loads, and what the wallet makes of it.
struct StoredCase {
    const char* what;
    bool hasMoney;
    int money;
    bool hasDigest;
    // The balance the stored digest is made from. Where it differs from money, the pair looks like
    // one edited by hand.
    int digestOf;
    int loaded;      // the balance after the load
    bool rewritten;  // the pair was stored again as 0
};

// A reset needs a stored balance that its digest does not confirm. 99999 beside the digest of 1500
// becomes 0 and is stored again, while a digest alone loads as 0 and is left untouched. A negative
// balance is valid as long as its digest matches.
constexpr StoredCase kStoredCases[] = {
    {"a pair the game wrote", true, 1500, true, 1500, 1500, false},
    {"money edited outside the game", true, 99999, true, 1500, 0, true},
    {"money without its digest", true, 1500, false, 0, 0, true},
    {"a digest without money", false, 0, true, 1500, 0, false},
    {"a debt with its digest", true, -200, true, -200, -200, false},
};

class WalletLoadTest : public WalletTest, public ::testing::WithParamInterface<StoredCase> {
protected:
    void Prepare() {
        const StoredCase& c = GetParam();
        if (c.hasMoney) store.SetInt("money", c.money);
        if (c.hasDigest) store.SetString(Utilities::moneyVerifyField(), DigestOf(c.digestOf));
    }
    void ExpectStoreAfterLoad() {
        const StoredCase& c = GetParam();
        if (c.rewritten) {
            EXPECT_TRUE(HoldsMatchingPair(0));
        } else {
            // Only the presence of the key is compared here; the callers compare the balance
            // itself with loaded.
            EXPECT_EQ(store.HasKey("money"), c.hasMoney);
        }
        if (!c.hasMoney) {
            EXPECT_EQ(StoredDigest(), DigestOf(c.digestOf));  // left alone
        }
    }
};

// No frame is stepped: the check belongs to the wallet's creation, so the balance is right as soon
// as the build ends.
TEST_P(WalletLoadTest, TheNewerWalletChecksWhenCreated) {
    Prepare();
    PlayerMoney2& wallet = AddWallet<PlayerMoney2>();
    EXPECT_EQ(wallet.moneyAmount, GetParam().loaded);
    ExpectStoreAfterLoad();
}

TEST_P(WalletLoadTest, TheNewerWalletChecksAgainOnEveryGetMoney) {
    // The wallet is created on an empty store and the pair is put in afterwards. GetMoney can then
    // return the expected balance only by reading and checking the store again.
    PlayerMoney2& wallet = AddWallet<PlayerMoney2>();
    Prepare();
    EXPECT_EQ(wallet.GetMoney(), GetParam().loaded);
    ExpectStoreAfterLoad();
}

TEST_P(WalletLoadTest, TheOlderWalletChecksBeforeItsFirstFrame) {
    Prepare();
    PlayerMoney& wallet = AddWallet<PlayerMoney>();
    EXPECT_EQ(wallet.money, 0);  // nothing loaded while the scene is built
    Step();
    EXPECT_EQ(wallet.GetMoney(), GetParam().loaded);
    ExpectStoreAfterLoad();
}

// The test framework accepts only letters, digits and underscores in these names, so "a pair the
// game wrote" becomes a_pair_the_game_wrote. The cast matters because isalnum is undefined for
// negative char values.
INSTANTIATE_TEST_SUITE_P(Stored, WalletLoadTest, ::testing::ValuesIn(kStoredCases), [](const auto& info) {
    std::string name = info.param.what;
    for (char& ch : name)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

TEST_F(WalletTest, SpendingPastTheBalanceStoresADebtWithItsSignedDigest) {
    PlayerMoney2& wallet = AddWallet<PlayerMoney2>();
    wallet.AddMoney(100);
    wallet.AddMoney(-300);
    EXPECT_EQ(wallet.moneyAmount, -200);
    EXPECT_EQ(StoredDigest(), Utilities::Md5Sum("-200"));
    EXPECT_EQ(AddWallet<PlayerMoney2>().moneyAmount, -200);  // and it loads back unchanged
}

TEST_F(WalletTest, OnlyTheNewerWalletSeesAnotherWalletsChange) {
    PlayerMoney2& newer = AddWallet<PlayerMoney2>();
    PlayerMoney& older = AddOldWallet();
    PlayerMoney2& other = AddWallet<PlayerMoney2>();
    other.AddMoney(500);
    EXPECT_EQ(newer.GetMoney(), 500);
    // The older wallet loaded 0 before the 500 was stored and does not look again. Its next change
    // is therefore 0 + 40, which replaces the 500 instead of adding to it.
    EXPECT_EQ(older.GetMoney(), 0);
    older.AddMoney(40, false);  // from its own copy: the older wallet's last word wins
    EXPECT_TRUE(HoldsMatchingPair(40));
    EXPECT_EQ(newer.GetMoney(), 40);
}

struct LimitCase {
    int start;
    int change;
    int result;
};

// A sum past either end stops at that end instead of wrapping: INT_MAX - 5 plus 10 gives INT_MAX.
// INT_MAX plus INT_MIN is -1, which fits and must not be clamped, so the sum has to be formed in a
// way that cannot overflow.
TEST_F(WalletTest, ChangesHoldAtTheLimitsOfTheBalance) {
    const LimitCase cases[] = {
        {INT_MAX - 5, 10, INT_MAX},  {INT_MAX, INT_MAX, INT_MAX}, {INT_MIN + 5, -10, INT_MIN},
        {INT_MIN, INT_MIN, INT_MIN}, {INT_MAX, INT_MIN, -1},      {INT_MAX - 5, 5, INT_MAX},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " + " + std::to_string(c.change));
        PlayerMoney2& newer = AddWallet<PlayerMoney2>();
        // Set directly, without storing it. AddMoney works from the balance in memory; reading the
        // store first would bring in the result of the row before.
        newer.moneyAmount = c.start;
        newer.AddMoney(c.change);
        EXPECT_EQ(newer.moneyAmount, c.result);
        EXPECT_TRUE(HoldsMatchingPair(c.result));

        PlayerMoney& older = AddOldWallet();
        older.money = c.start;
        older.AddMoney(c.change, false);
        EXPECT_EQ(older.money, c.result);
        EXPECT_TRUE(HoldsMatchingPair(c.result));
        // A new wallet must accept the extreme balances as well, so their digests have to match
        // when read back.
        EXPECT_EQ(AddWallet<PlayerMoney2>().moneyAmount, c.result);
    }
}

TEST_F(WalletTest, TheNewerWalletSoundsEveryChangeThroughOneSoundPlayer) {
    PlayerMoney2& silent = AddWallet<PlayerMoney2>();
    silent.AddMoney(5);
    EXPECT_EQ(silent.GetComponent<engine::AudioSource>(), nullptr);  // no sound, no player

    PlayerMoney2& wallet = AddWallet<PlayerMoney2>();
    wallet.moneySfx = engine::AudioClip::Synth("coin");
    wallet.AddMoney(10);
    wallet.AddMoney(-3);
    // The player is created when first needed and then reused; two changes must not leave two
    // AudioSources on the object.
    ASSERT_EQ(wallet.gameObject().GetComponents<engine::AudioSource>().size(), 1u);
    EXPECT_EQ(wallet.audioSource.get(), wallet.GetComponent<engine::AudioSource>());
    EXPECT_EQ(wallet.audioSource->clip, wallet.moneySfx);
    EXPECT_TRUE(wallet.audioSource->isPlaying());
}

TEST_F(WalletTest, TheOlderWalletSoundsOnlyWhenItHasASoundAndTheCallerAsks) {
    PlayerMoney* wallet = nullptr;
    engine().Build([&] {
        wallet = &Create("Shop").AddComponent<PlayerMoney>();
        // Set while the scene is still being built, so it is in place before the first frame.
        // After that frame the wallet has its AudioSource, though no clip.
        wallet->withSound = true;
    });
    Step();
    engine::AudioSource* player = wallet->GetComponent<engine::AudioSource>();
    ASSERT_NE(player, nullptr);
    // A player that started by itself would sound the coin without any change of money.
    EXPECT_FALSE(player->playOnAwake);
    player->clip = engine::AudioClip::Synth("coin");
    wallet->AddMoney(100, false);  // how every caller in the game pays
    EXPECT_FALSE(player->isPlaying());
    wallet->AddMoney(100, true);
    EXPECT_TRUE(player->isPlaying());
    // Sound and storing are independent: the silent 100 and the audible 100 are both in the stored
    // balance.
    EXPECT_TRUE(HoldsMatchingPair(200));
}

TEST(WalletWithoutStore, KeepsItsBalanceInMemory) {
    engine::Engine bare;
    PlayerMoney2& wallet = bare.CreateObject("Wallet").AddComponent<PlayerMoney2>();
    wallet.AddMoney(75);
    // With no store to read from, GetMoney must keep the balance in memory and not take the
    // missing pair for a 0.
    EXPECT_EQ(wallet.GetMoney(), 75);
}

}  // namespace
