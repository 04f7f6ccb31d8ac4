// The garage's records: browsing with wrap-around, the stored choice, and the lock records
// of cars and weapons.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "garage/CarLocker.h"
#include "garage/CurrentObjectIndex.h"
#include "garage/SelectedObjectIndex.h"
#include "garage/WeaponLocker.h"
#include "platform/system/PrefStore.h"
#include "support/EngineFixture.h"

namespace {

// Checks the small records that remember a choice or a purchase, against a preference store kept
// in memory. Add creates a record and sets its fields before the record loads itself, as a level
// would. Tests then change the store either through a record or behind its back and look at what
// the record answers. Records with the same key share one entry, which is how one screen sees what
// another has written.
class RecordsTest : public testing_support::EngineTest {
protected:
    // The engine holds the store and the fixture keeps a reference; each test gets a new fixture
    // and so an empty store.
    RecordsTest() : store(engine().AddService(engine::PrefStore::OpenInMemory())) {}

    template <class T, class F>
    T& Add(F author) {
        T* record = nullptr;
        // The author function runs inside the build, after the component is added but before it
        // loads. That is why a defaultValue of 2 is already in mValue when Add returns.
        engine().Build([&] {
            record = &Create("Record").AddComponent<T>();
            author(*record);
        });
        return *record;
    }
    int Warnings() {
        int n = 0;
        // Adds 1 for each warning line and 0 for other levels, over the whole log so far.
        for (const auto& line : log().Lines())
            n += line.level == engine::LogLevel::Warning;
        return n;
    }

    engine::PrefStore& store;
};

// Needs neither engine nor store, so it uses no fixture.
TEST(CurrentObjectIndexTest, StepsWrapOnlyAtTheEnds) {
    const struct {
        int from, maxValue, next, prev;
    } rows[] = {
        {0, 3, 1, 2},                // back from the first gives the last
        {2, 3, 0, 1},                // on from the last gives the first
        {0, 1, 0, 0},                // a list of one stays put
        {1, 3, 2, 0}, {3, 3, 4, 2},  // already past the end: Next keeps counting
        {5, 3, 6, 4},
    };
    // Next wraps only from exactly maxValue - 1: with 3 items, 2 goes to 0, but 3 goes on to 4.
    // Prev wraps only from 0, so 3 goes back to 2.
    for (const auto& r : rows) {
        SCOPED_TRACE(::testing::Message() << "from " << r.from << " of " << r.maxValue);
        CurrentObjectIndex index;
        index.SetValue(r.from);
        index.NextValue(r.maxValue);
        EXPECT_EQ(index.Value(), r.next);
        // Set again because NextValue has moved the index.
        index.SetValue(r.from);
        index.PrevValue(r.maxValue);
        EXPECT_EQ(index.Value(), r.prev);
    }
}

TEST_F(RecordsTest, TheChoiceIsReadFromTheStoreEveryTime) {
    auto& fresh = Add<SelectedObjectIndex>([](auto& r) { r.defaultValue = 2; });
    EXPECT_EQ(fresh.mValue, 2);  // loaded at creation: nothing stored yet
    EXPECT_FALSE(store.HasKey("SelectedCarIndex"));

    // Its key is left at the default, so it writes the same entry that the first record reads.
    auto& garage = Add<SelectedObjectIndex>([](auto&) {});
    garage.SetValue(4);
    EXPECT_EQ(store.GetInt("SelectedCarIndex"), 4);
    EXPECT_EQ(fresh.Value(), 4);  // written by another record since the last read
    store.SetInt("SelectedCarIndex", 1);
    EXPECT_EQ(fresh.Value(), 1);

    auto& weapon = Add<SelectedObjectIndex>([](auto& r) { r.key = "SelectedWeaponIndex"; });
    // Setting the field alone stores nothing; Save writes it, whereas SetValue above stored by
    // itself.
    weapon.mValue = 3;
    weapon.Save();
    EXPECT_EQ(store.GetInt("SelectedWeaponIndex"), 3);
    EXPECT_EQ(store.GetInt("SelectedCarIndex"), 1);
}

TEST_F(RecordsTest, AStoredIndexOutsideTheListFallsBackToTheDefaultWithOneWarning) {
    auto& choice = Add<SelectedObjectIndex>([](auto& r) { r.defaultValue = 1; });
    // In the last row the list has one item, so the default of 1 is outside it too and the answer
    // is -1. INT_MAX catches a range check that adds to the stored value and overflows.
    const struct {
        int stored, count, expected, warnings;
    } rows[] = {{2, 3, 2, 0}, {3, 3, 1, 1}, {-1, 3, 1, 1}, {INT_MAX, 3, 1, 1}, {5, 1, -1, 1}};
    for (const auto& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.stored << " in a list of " << r.count);
        store.SetInt("SelectedCarIndex", r.stored);
        // The log keeps the warnings of earlier rows, so only the difference counts.
        const int before = Warnings();
        EXPECT_EQ(choice.ValueFor(r.count), r.expected);
        EXPECT_EQ(Warnings() - before, r.warnings);
        EXPECT_EQ(store.GetInt("SelectedCarIndex"), r.stored);  // the stored entry is left alone
    }
}

TEST_F(RecordsTest, ACarIsUnlockedWhenFreeOrWhenTheStoreHoldsTrue) {
    const struct {
        const char* what;
        bool forSale;
        int stored;  // -1: no key
        bool unlocked;
    } rows[] = {
        {"free, whatever the store holds", false, 0, true}, {"free, nothing stored", false, -1, true},
        {"for sale, nothing stored", true, -1, false},      {"for sale, bought", true, 1, true},
        {"for sale, a stored 0", true, 0, false},           {"for sale, a stored 2", true, 2, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        // All rows use the same key, so an entry left by one would decide the next.
        store.DeleteAll();
        if (r.stored >= 0) store.SetInt("Car3Open", r.stored);
        auto& car = Add<CarLocker>([&](auto& c) {
            c.carIndex = 3;
            c.carLocked = r.forSale;
            c.carPrice = 25000;
        });
        EXPECT_EQ(car.key, "Car3Open");
        EXPECT_EQ(car.carIsUnlocked, r.unlocked);
        EXPECT_EQ(car.CarIsUnlocked(), r.unlocked);
        // Load reports only the store: a free car with a stored 0 gives false here although
        // CarIsUnlocked gives true. Only 1 counts as true, so a stored 2 does not unlock.
        EXPECT_EQ(car.Load(), r.stored == 1);
        EXPECT_EQ(store.HasKey("Car3Open"), r.stored >= 0);  // reading writes nothing
        EXPECT_EQ(car.CarPrice(), 25000);
    }
}

TEST_F(RecordsTest, BuyingAWeaponStoresItsKeyAtOnce) {
    auto& rifle = Add<WeaponLocker>([](auto& w) {
        w.weaponIndex = 12;
        w.weaponLocked = true;
    });
    EXPECT_EQ(rifle.key, "Weapon12Open");
    EXPECT_FALSE(rifle.WeaponIsUnlocked());
    // Writes through to the store with no separate Save.
    rifle.SetWeaponIsUnlocked(true);
    EXPECT_EQ(store.GetInt("Weapon12Open"), 1);

    // The same weaponIndex gives the same key, so the new record finds the purchase as it loads.
    auto& again = Add<WeaponLocker>([](auto& w) {
        w.weaponIndex = 12;
        w.weaponLocked = true;
    });
    EXPECT_TRUE(again.weaponIsUnlocked);  // a later screen sees the purchase
}

}  // namespace
