// The weapon rack: the bars, the buy button, buying and choosing, and the chosen weapon
// shown (and carried) in a level.
#include <gtest/gtest.h>

#include "GarageFixture.h"
#include "garage/SelectedObjectIndex.h"
#include "garage/WeaponButtons.h"
#include "garage/WeaponCharacteristics.h"
#include "garage/WeaponIndicators.h"
#include "garage/WeaponItems.h"
#include "garage/WeaponLocker.h"
#include "garage/WeaponSet.h"
#include "hunt/HunterWeapon.h"
#include "platform/packages/character/Rifle.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace garage_test;

namespace {

// Puts four weapons with known figures on a rack and checks that bars, buy button, lit button and
// stored choice follow the weapon being looked at. Build gives the player money first, then makes
// the rack, its bars and its buttons and runs a step. OnBtnWeapon looks at a weapon and stores it
// only if its lock record lets the player use it; OnBtnBuy pays for the one being looked at. The
// last test hangs the same weapons on a hunter, where the stored choice decides what is shown and
// what the rifle can do.
struct Figures {
    int damage, silence, distance;
    int price;     // 0: no lock record
    bool forSale;  // with a lock record
};
// The row number is also the weapon's index and part of its store key. Damage, silence and
// distance each differ from row to row, so showing the wrong weapon's figures cannot pass
// unnoticed.
const Figures kRack[] = {
    {50, 40, 60, 0, false},     // the hunter's first rifle: no lock record
    {75, 20, 100, 3000, true},  // long rifle
    {90, 10, 40, 6000, true},   // heavy rifle
    {30, 90, 50, 1000, false},  // free with a record that says so
};

class WeaponRackTest : public GarageTest {
protected:
    // Creates objects, so call it inside an engine build. With no parent the weapons stand on
    // their own; the level test hangs them under the hunter's hands.
    std::vector<Ref<GameObject>> Weapons(Transform* parent = nullptr) {
        std::vector<Ref<GameObject>> out;
        for (int i = 0; i < 4; ++i) {
            GameObject& w = Create("Weapon " + std::to_string(i), parent);
            auto& f = w.AddComponent<WeaponCharacteristics>();
            f.damage = kRack[i].damage;
            f.silence = kRack[i].silence;
            f.distance = kRack[i].distance;
            // A price of 0 means no WeaponLocker at all, which is a different case from a locker
            // that says the weapon is free.
            if (kRack[i].price) {
                auto& lock = w.AddComponent<WeaponLocker>();
                lock.weaponIndex = i;
                lock.weaponLocked = kRack[i].forSale;
                lock.weaponPrice = kRack[i].price;
            }
            out.push_back(&w);
        }
        return out;
    }
    void Build(int money = 0) {
        MakeController(money);
        engine().Build([&] {
            GameObject& rack = Create("Rack");
            // The default key is the car's, so without this line the rack would read and write the
            // chosen car.
            rack.AddComponent<SelectedObjectIndex>().key = "SelectedWeaponIndex";
            set = &rack.AddComponent<WeaponSet>();
            set->weapons = Weapons();
            set->buttonBuy = &Create("BuyBtn");
            set->labelPrice = &Create("Price").AddComponent<Text>();
            GameObject& bars = Create("Bars");
            bars.AddComponent<RectTransform>();
            indicators = &bars.AddComponent<WeaponIndicators>();
            indicators->indicatorDamage = &Create("Damage", &bars.transform()).AddComponent<RectTransform>();
            indicators->indicatorSilence =
                &Create("Silence", &bars.transform()).AddComponent<RectTransform>();
            indicators->indicatorDistance =
                &Create("Distance", &bars.transform()).AddComponent<RectTransform>();
            set->weaponIndicators = indicators;
            buttons = &Create("Buttons").AddComponent<WeaponButtons>();
            buttons->weaponSet = set;
            for (int i = 0; i < 4; ++i)
                buttons->buttonsWeapons.push_back(&Create("Btn").AddComponent<Image>());
        });
        Step();
    }
    // The price counts only while the buy button is showing; otherwise the answer is "-", whatever
    // text the label still holds.
    std::string Buy() const { return set->buttonBuy->activeSelf() ? set->labelPrice->text : "-"; }
    // A bar is filled by scaling it sideways, so its x scale is the share shown.
    float Bar(const Ref<RectTransform>& bar) const { return bar->transform().localScale().x; }
    // Index of the first button in the selected colour, or -1 if there is none.
    int Lit() const {
        for (size_t i = 0; i < buttons->buttonsWeapons.size(); ++i)
            if (buttons->buttonsWeapons[i]->color == buttons->selectedBtnColor) return static_cast<int>(i);
        return -1;
    }

    WeaponSet* set = nullptr;
    WeaponIndicators* indicators = nullptr;
    WeaponButtons* buttons = nullptr;
};

TEST_F(WeaponRackTest, TheBarsShowTheFiguresAsShareOfTheirWidth) {
    Build();
    buttons->OnBtnWeapon(1);
    // Figures are out of 100: weapon 1 has 75, 20 and 100, which give 0.75, 0.2 and a full bar.
    EXPECT_FLOAT_EQ(Bar(indicators->indicatorDamage), 0.75f);
    EXPECT_FLOAT_EQ(Bar(indicators->indicatorSilence), 0.2f);
    EXPECT_FLOAT_EQ(Bar(indicators->indicatorDistance), 1);
    EXPECT_EQ(Lit(), 1);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(set->weapons[i]->activeSelf(), i == 1);
}

TEST_F(WeaponRackTest, OnlyAWeaponForSaleShowsTheBuyButton) {
    Build();
    // Weapon 3 has a price of 1000 in its record but is not for sale, so no price appears.
    const char* expected[] = {"-", "3000", "6000", "-"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        buttons->OnBtnWeapon(i);
        EXPECT_EQ(Buy(), expected[i]);
    }
}

TEST_F(WeaponRackTest, OnlyAWeaponThePlayerMayUseBecomesTheChoice) {
    Build();
    buttons->OnBtnWeapon(3);
    // Reading with -1 as the fallback tells a missing entry from a stored weapon 0.
    EXPECT_EQ(store.GetInt("SelectedWeaponIndex", -1), 3) << "free by its record";
    buttons->OnBtnWeapon(2);
    EXPECT_EQ(store.GetInt("SelectedWeaponIndex", -1), 3) << "still for sale: only looked at";
    buttons->OnBtnWeapon(0);
    EXPECT_EQ(store.GetInt("SelectedWeaponIndex", -1), 3) << "no lock record: never stored";
}

TEST_F(WeaponRackTest, BuyingWithExactlyThePriceUnlocksAndChoosesTheWeapon) {
    // One short of the price of 3000, to test the limit from both sides.
    Build(2999);
    buttons->OnBtnWeapon(1);
    set->OnBtnBuy();
    // A refused purchase changes nothing: the money stays, the price still shows and no choice is
    // stored.
    EXPECT_TRUE(NoMoneyShown());
    EXPECT_EQ(wallet->GetMoney(), 2999);
    EXPECT_EQ(Buy(), "3000");
    EXPECT_FALSE(store.HasKey("SelectedWeaponIndex"));

    wallet->AddMoney(1);
    // Weapon 1 is still the one being looked at, so it need not be pressed again. Now 3000 - 3000
    // leaves 0.
    set->OnBtnBuy();
    EXPECT_EQ(wallet->GetMoney(), 0);
    EXPECT_EQ(Buy(), "-");
    // Buying writes two entries, the lock and the choice, so the weapon is in use without another
    // press.
    EXPECT_EQ(store.GetInt("Weapon1Open"), 1);
    EXPECT_EQ(store.GetInt("SelectedWeaponIndex"), 1);
}

TEST_F(WeaponRackTest, TheRackOpensOnTheStoredChoiceWithItsButtonLit) {
    // Stored before Build because the rack reads its choice as it opens. No "Weapon2Open" entry is
    // needed for that.
    store.SetInt("SelectedWeaponIndex", 2);
    Build();
    EXPECT_EQ(set->GetWeapon(), 2);
    EXPECT_EQ(Lit(), 2);
}

TEST_F(WeaponRackTest, ALevelShowsTheTestWeaponOrTheChoiceOrTheDefaultAndTheRifleTakesItsFigures) {
    // A testIndex of -1 leaves the decision to the stored choice, and that falls back to the
    // record's defaultValue, 3, when nothing is stored.
    const struct {
        const char* what;
        int testIndex, stored;  // stored -1: nothing
        int shown;
    } rows[] = {
        {"testIndex wins", 2, 1, 2},
        {"the stored choice", -1, 1, 1},
        {"nothing stored: the record's default", -1, -1, 3},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        store.DeleteAll();
        if (r.stored >= 0) store.SetInt("SelectedWeaponIndex", r.stored);
        auto& hunter = Built("Hunter", [&](GameObject& o) {
            GameObject& hands = Create("Hands", &o.transform());
            auto& choice = hands.AddComponent<SelectedObjectIndex>();
            choice.key = "SelectedWeaponIndex";
            choice.defaultValue = 3;
            // Sits on the same object as the choice record, while the rifle and HunterWeapon are
            // on the hunter above it and reach the weapons through weaponItems.
            auto& items = hands.AddComponent<WeaponItems>();
            items.testIndex = r.testIndex;
            items.weapons = Weapons(&hands.transform());
            o.AddComponent<Rifle>();
            o.AddComponent<HunterWeapon>().weaponItems = &items;
        });
        Step();
        auto* items = hunter.GetComponentInChildren<WeaponItems>();
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(items->weapons[i]->activeSelf(), i == r.shown);
        auto* rifle = hunter.GetComponent<Rifle>();
        EXPECT_FLOAT_EQ(rifle->damage, kRack[r.shown].damage);
        // Range is five times the distance figure: 40 gives 200 for weapon 2, 100 gives 500 for
        // weapon 1.
        EXPECT_FLOAT_EQ(rifle->range, kRack[r.shown].distance * 5.0f);
        EXPECT_EQ(rifle->model, items->weapons[r.shown]);
        // Takes the hands and weapons with it, so the next row starts without them.
        engine().DestroyImmediate(hunter);
    }
}

}  // namespace
