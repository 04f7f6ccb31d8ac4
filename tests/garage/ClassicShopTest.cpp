// The single-screen garage's outfit and weapon shop, and what it shares with the newer
// garage and the levels: a car bought, an item worn, a weapon taken and a colour opened
// by the daily timer in one place are so everywhere else.
#include <gtest/gtest.h>

#include "ClassicFixture.h"
#include "garage/AvailableColors.h"
#include "garage/AvailableHats.h"
#include "garage/CarColor.h"
#include "garage/CarLocker.h"
#include "garage/CustomTps.h"
#include "garage/CustomWeapon.h"
#include "garage/PersonHat.h"
#include "garage/SelectedObjectIndex.h"
#include "garage/WeaponLocker.h"
#include "platform/ui/Image.h"
#include "progress/PrefArrays.h"
#include "progress/PrefKeys.h"

using namespace garage_test;

namespace {

// Tints expected on the shop's buttons. With an empty store the first hat's button is grey, the
// first garment's is green, and a garment not chosen has a white one.
const Color kWhite{1, 1, 1, 1}, kGrey{0.5f, 0.5f, 0.5f, 1}, kGreen{0, 1, 0, 1};

// Adds the outfit and weapon shop to the garage fixture. The pointers are null until MakeShop has
// run. It may run again once the main object is destroyed and a frame has passed; the pointers
// then refer to the new shop.
class ClassicShopTest : public ClassicTest {
protected:
    // The shop on the garage's object: three items in each category, priced 0, 100, 200.
    void MakeShop(bool inGarage = true, int money = 0) {
        // The garage has to exist first, because the shop goes on its main object beside the
        // wallet. Without a garage the shop sits on a bare figure with no wallet, and the money
        // argument has no effect.
        if (inGarage) MakeGarage({0}, money);
        // Everything is added inside one Build, so the lists, prices and buttons are filled before
        // the components wake.
        engine().Build([&] {
            GameObject& owner = inGarage ? *main : Create("Figure");
            tps = &owner.AddComponent<CustomTps>();
            weapon = &owner.AddComponent<CustomWeapon>();
            // Hats, beards, glasses and weapons are objects that are shown or hidden. Clothes
            // differ: they are materials put on a single renderer, so they are filled separately
            // below.
            for (auto* list : {&tps->hats, &tps->beards, &tps->glasses, &weapon->weapons})
                for (int i = 0; i < 3; ++i)
                    list->push_back(&Create("Item"));
            for (int i = 0; i < 3; ++i) {
                tps->clothes.push_back(std::make_shared<Material>());
                for (auto* btns :
                     {&tps->btnsHats, &tps->btnsClothes, &tps->btnsBeards, &tps->btnsGlasses, &weapon->btns})
                    btns->push_back(&Create("Btn").AddComponent<Image>());
            }
            tps->clothRenderer = &Create("Jacket").AddComponent<MeshRenderer>();
            // Index and price go together: item 0 is free, item 1 costs 100 and item 2 costs 200.
            // The tests pick their money to match.
            for (auto* p :
                 {&tps->priceHats, &tps->priceBeards, &tps->priceGlasses, &tps->priceClothes, &weapon->price})
                *p = {0, 100, 200};
            tps->txtPrice = &Create("Price").AddComponent<Text>();
            tps->btnBuy = &Create("Buy");
            tps->btnSelect = &Create("Select");
            weapon->btnBuy = &Create("WBuy");
            weapon->btnSelect = &Create("WSelect");
            // The weapon choice is kept under "SelectedWeaponIndex", the key the tests use for the
            // newer garage's choice, so both garages read one value.
            choice = &Create("WeaponChoice").AddComponent<SelectedObjectIndex>();
            choice->key = "SelectedWeaponIndex";
            weapon->sharedChoice = choice;
            for (int i = 0; i < 3; ++i) {
                // Each weapon also carries a locker, authored as locked for all but the first,
                // matching the prices.
                auto& l = weapon->weapons[static_cast<size_t>(i)]->AddComponent<WeaponLocker>();
                l.weaponIndex = i;
                l.weaponLocked = i > 0;
            }
        });
        Step();
    }
    // One digit per hat, 1 for shown: "100" is the first hat on and the other two off.
    std::string Hats() const {
        std::string s;
        for (const auto& h : tps->hats)
            s += h->activeSelf() ? '1' : '0';
        return s;
    }
    std::string ShopButtons() const {
        return std::string(tps->btnBuy->activeSelf() ? "buy" : "-") + "/" +
               (tps->btnSelect->activeSelf() ? "select" : "-");
    }

    CustomTps* tps = nullptr;
    CustomWeapon* weapon = nullptr;
    SelectedObjectIndex* choice = nullptr;
};

// In the lock lists true means locked, so {false, true, true} is the free item open and the two
// priced ones closed. Both buttons hide because the item on show is already owned and selected.
TEST_F(ClassicShopTest, AnEmptyStoreShowsTheFirstItemOfEveryCategoryOwnedAndSelected) {
    MakeShop();
    EXPECT_EQ(Hats(), "100");
    EXPECT_EQ(tps->lockedHats, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(tps->lockedClothes, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(weapon->locked, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(tps->clothRenderer->sharedMaterial, tps->clothes[0]);
    EXPECT_EQ(ShopButtons(), "-/-");
    EXPECT_EQ(tps->btnsHats[0]->color, kGrey);
    EXPECT_EQ(tps->btnsClothes[0]->color, kGreen);
    EXPECT_EQ(tps->btnsClothes[1]->color, kWhite);
}

// A shown item is only a preview: it is stored when bought, and ResetTps goes back to the selected
// one. Numbers outside the list are pulled to the nearest end, 9 to hat 2 and -3 to hat 0.
TEST_F(ClassicShopTest, PreviewBuyAndResetWorkOnTheCategoryOnShow) {
    MakeShop(true, 100);
    tps->ShowHat(9);
    EXPECT_EQ(Hats(), "001") << "past the list: the last hat";
    EXPECT_EQ(ShopButtons(), "buy/-");
    EXPECT_EQ(tps->txtPrice->text, "200");
    tps->ShowHat(-3);
    EXPECT_EQ(Hats(), "100");
    // Hat 2 costs 200 and the wallet holds 100, so the purchase fails and the hat stays a preview
    // for ResetTps to undo.
    tps->ShowHat(2);
    tps->BuyTps();
    EXPECT_EQ(classicWallet->money, 100) << "too little money buys nothing";
    tps->ResetTps();
    EXPECT_EQ(Hats(), "100") << "the selected hat again";

    // A number that stands for no category leaves the shop on the hats.
    tps->SetCategory(7);
    EXPECT_EQ(ShopButtons(), "-/-");
    EXPECT_EQ(tps->category, Category::Hats);
    // Hat 1 costs exactly the 100 in the wallet. Buying it also selects it, so "Hat" becomes 1 and
    // the stored lock list has only hat 2 still closed.
    tps->ShowHat(1);
    tps->BuyTps();
    EXPECT_EQ(classicWallet->money, 0) << "exactly the price";
    EXPECT_EQ(ShopButtons(), "-/-");
    EXPECT_EQ(store.GetInt("Hat"), 1);
    EXPECT_EQ(PrefArrays::GetBoolArray("HatsSet"), (std::vector<bool>{false, false, true}));
    // These 100 coins serve twice: they show that an owned hat is refused for a reason other than
    // money, and they then pay for garment 1 below.
    classicWallet->AddMoney(100, false);
    tps->BuyTps();
    EXPECT_EQ(classicWallet->money, 100) << "an owned hat is not sold twice";

    tps->SetCategory(3);
    EXPECT_EQ(tps->category, Category::Clothes);
    tps->ShowCloth(1);
    EXPECT_EQ(tps->clothRenderer->sharedMaterial, tps->clothes[1]);
    tps->BuyTps();
    EXPECT_EQ(store.GetInt("Cloth"), 1);
    EXPECT_EQ(store.GetInt("Hat"), 1) << "the hats are left alone";
}

// Without the garage the shop component only dresses the figure. Hat 2 is worn although no lock
// list says it is owned, so ownership is not asked about here, and no list is written either.
TEST_F(ClassicShopTest, InALevelTheFigureWearsTheStoredChoiceEvenOfAnItemNotOwned) {
    store.SetInt("Hat", 2);
    store.SetInt("Weapon", 1);
    MakeShop(false);
    EXPECT_FALSE(tps->isMenu);
    EXPECT_EQ(Hats(), "001");
    EXPECT_FALSE(store.HasKey("HatsSet")) << "nothing is stored outside the garage";
}

// ---- the two garages agree ----

TEST_F(ClassicShopTest, ACarBoughtInOneGarageIsOwnedInTheOther) {
    MakeGarage({0, 500}, 500);
    garage->OnBtnNext();
    garage->OnBtnBuy();
    GameObject& newer = Built("NewerCar1", [](GameObject& o) {
        auto& l = o.AddComponent<CarLocker>();
        l.carIndex = 1;
        l.carLocked = true;
        l.carPrice = 500;
    });
    EXPECT_TRUE(newer.GetComponent<CarLocker>()->CarIsUnlocked());

    // And the other way: car 2 bought in the newer garage is owned here.
    GameObject& other = Built("NewerCar2", [](GameObject& o) {
        auto& l = o.AddComponent<CarLocker>();
        l.carIndex = 2;
        l.carLocked = true;
    });
    other.GetComponent<CarLocker>()->SetCarIsUnlocked(true);
    // The choice is written by hand, so that the rebuilt garage opens on car 2 and both its
    // ownership and its selection can be read from the buttons.
    store.SetInt("SelectedCarIndex", 2);
    engine().Destroy(*main);
    for (auto& car : garage->cars)
        engine().Destroy(*car);
    Step();
    // A price of 900 authors car 2 as locked again, so carLocked reading false below is the stored
    // purchase at work.
    MakeGarage({0, 500, 900});
    EXPECT_EQ(garage->CurCarIndex(), 2);
    EXPECT_EQ(Buttons(), "-/-") << "owned and selected";
    EXPECT_FALSE(Car(2).GetComponent<CarLocked>()->carLocked);
}

// The outfit travels through the store in both directions: a hat bought here is worn by the newer
// figure, and one unlocked there is owned and worn here after the shop is rebuilt.
TEST_F(ClassicShopTest, AnOutfitItemChosenInOneGarageIsWornInTheOther) {
    MakeShop(true, 100);
    tps->ShowHat(1);
    tps->BuyTps();
    // The newer garage's figure, or a level's, wears it and its list has it unlocked.
    PersonHat* hat = nullptr;
    AvailableHats* locks = nullptr;
    Built("NewerFigure", [&](GameObject& o) {
        hat = &o.AddComponent<PersonHat>();
        for (int i = 0; i < 3; ++i)
            hat->hats.push_back(&Create("Hat", &o.transform()));
        locks = &o.AddComponent<AvailableHats>();
    });
    EXPECT_EQ(hat->Get(), 1);
    EXPECT_TRUE(hat->hats[1]->activeSelf());
    EXPECT_FALSE(locks->LockedArray().at(1));
    // A hat unlocked there is owned here.
    locks->Unlock(2);  // read here on the next visit
    engine().Destroy(*main);
    Step();
    MakeShop();
    EXPECT_FALSE(tps->lockedHats[2]);
    EXPECT_EQ(Hats(), "001") << "worn there, worn here";
}

// A weapon bought here is written under two keys, "Weapon" and "SelectedWeaponIndex", and its
// ownership under "Weapon2Open". The 200 coins are exactly the price of weapon 2.
TEST_F(ClassicShopTest, AWeaponTakenHereIsTheOneTheNewerGarageAndTheLevelsUse) {
    MakeShop(true, 200);
    weapon->ShowWeapon(2);
    weapon->BuyWeapon();
    EXPECT_EQ(store.GetInt("Weapon"), 2);
    EXPECT_EQ(store.GetInt("SelectedWeaponIndex"), 2);
    EXPECT_TRUE(PrefArrays::GetBool("Weapon2Open"));
    // Bought in the newer garage: owned here; chosen there: shown here.
    PrefArrays::SetBool("Weapon1Open", true);
    // Only this key changes, and "Weapon" still holds 2. The rebuilt shop selects 1, so the newer
    // garage's key wins when the two differ.
    store.SetInt("SelectedWeaponIndex", 1);
    engine().Destroy(*main);
    Step();
    MakeShop();
    // All three are open for different reasons: weapon 0 is free, weapon 1 was opened by the newer
    // garage's key and weapon 2 was bought here.
    EXPECT_EQ(weapon->locked, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(weapon->selWeapon, 1);
}

// Car 1 is made owned and selected before the garage exists, so it is the car on show and its
// countdown begins at the start.
TEST_F(ClassicShopTest, AColourOpenedByTheDailyTimerAfterADayIsOpenInTheLevelAndInTheNewerGarage) {
    PrefArrays::SetBool("Car1Open", true);
    store.SetInt("SelectedCarIndex", 1);
    MakeGarage({0, 500});
    // If the timer were not running here, an open colour later on would say nothing about the
    // day's wait, so the test stops at once.
    ASSERT_TRUE(Timer(1).isWorked);
    // The extra second is needed because the colour opens only after the stored moment, not on it.
    clock.Advance(86400 + 1);
    Step();
    EXPECT_EQ(Locks(1)[4], '-');
    // Opening does not paint, so the colour is chosen here; this also stores it for the level's
    // car to read.
    Paint(1).SetColor(4);
    EXPECT_EQ(Painted(1), kPaints[4]);
    // The level's car paints from the same key.
    CarColor* paint = nullptr;
    AvailableColors* newer = nullptr;
    Built("LevelCar", [&](GameObject& o) {
        GameObject& body = Create("Body", &o.transform());
        auto& r = body.AddComponent<MeshRenderer>();
        paint = &o.AddComponent<CarColor>();
        paint->carIndex = 1;
        paint->carColors.assign(std::begin(kPaints), std::end(kPaints));
        paint->rends = {&r};
        newer = &o.AddComponent<AvailableColors>();
    });
    EXPECT_EQ(paint->carColorNum, 4);
    EXPECT_EQ(paint->rends[0]->ActiveMaterial().GetColor(Material::kMaskColor), kPaints[4]);
    EXPECT_FALSE(newer->LockedArray().at(4)) << "the newer garage has it open";
}

// The default colour of 2 makes the source of the openings visible. A list with only the default
// open would read true, true, false, true, true; the expected list has the first four open, as the
// single-screen garage stored them.
TEST_F(ClassicTest, TheFirstCarsColoursOpenedByTheSingleScreenGarageAreOpenInTheNewerOne) {
    MakeGarage();  // its controller opens the first car's first four colours
    AvailableColors* newer = nullptr;
    Built("NewerCar", [&](GameObject& o) {
        GameObject& body = Create("Body", &o.transform());
        auto& r = body.AddComponent<MeshRenderer>();
        auto& paint = o.AddComponent<CarColor>();
        paint.carIndex = 0;
        paint.defaultColor = 2;
        paint.carColors.assign(std::begin(kPaints), std::end(kPaints));
        paint.rends = {&r};
        newer = &o.AddComponent<AvailableColors>();
    });
    const std::vector<bool> expected = {false, false, false, false, true};
    EXPECT_EQ(newer->LockedArray(), expected);
}

}  // namespace
