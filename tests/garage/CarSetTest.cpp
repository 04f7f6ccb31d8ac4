// The showroom: which buttons a car shows, buying, choosing, and stepping through the cars.
#include <gtest/gtest.h>

#include "GarageFixture.h"
#include "garage/AvailableColors.h"
#include "garage/CarColor.h"
#include "garage/CarLocker.h"
#include "garage/CarSet.h"
#include "garage/ColorButtons.h"
#include "garage/CurrentObjectIndex.h"
#include "garage/LockersColor.h"
#include "garage/SelectedObjectIndex.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace garage_test;

namespace {

// Builds a small showroom in code, presses its buttons by calling their handlers, and reads the
// outcome from the page, the wallet and the store. Build() wires the objects and takes one step,
// so a stored choice that decides the opening car must be set before it. Page() condenses the
// visible buttons into a short string to compare, and Shown() gives the index of the car on
// display.
class CarSetTest : public GarageTest {
protected:
    // Three cars: 0 free, 1 for sale at 5000, 2 for sale at 8000; each with two colours.
    void Build(int money = 0) {
        MakeController(money);
        engine().Build([&] {
            GameObject& panel = Create("ColorPanel");
            GameObject& btns = Create("ColorButtons", &panel.transform());
            auto& colorButtons = btns.AddComponent<ColorButtons>();
            colorButtons.colorBtns = {&btns.AddComponent<Image>()};
            auto& lockers = btns.AddComponent<LockersColor>();
            GameObject& room = Create("Showroom");
            room.AddComponent<CurrentObjectIndex>();
            room.AddComponent<SelectedObjectIndex>();
            showroom = &room.AddComponent<CarSet>();
            showroom->buttonBuy = &Create("BuyBtn");
            showroom->buttonSelect = &Create("SelectBtn");
            showroom->labelPrice = &Create("Price").AddComponent<Text>();
            showroom->colorButtons = &colorButtons;
            showroom->colorLockers = &lockers;
            const int prices[] = {0, 5000, 8000};
            for (int i = 0; i < 3; ++i) {
                GameObject& car = Create("Car");
                auto& lock = car.AddComponent<CarLocker>();
                lock.carIndex = i;
                // The price decides the lock: 0 leaves car 0 open, while 5000 and 8000 lock the
                // other two.
                lock.carLocked = prices[i] > 0;
                lock.carPrice = prices[i];
                auto& paint = car.AddComponent<CarColor>();
                paint.carIndex = i;
                paint.carColors = {Color::white(), Color::black()};
                car.AddComponent<AvailableColors>();
                showroom->cars.push_back(&car);
            }
        });
        Step();
    }
    // "B5000", "S" or "-" for the buttons, then "P" when the paint panel shows.
    std::string Page() const {
        // Buy is looked at first, so "S" also implies that the buy button is hidden.
        std::string s = showroom->buttonBuy->activeSelf()      ? "B" + showroom->labelPrice->text
                        : showroom->buttonSelect->activeSelf() ? "S"
                                                               : "-";
        // The panel is the parent of the object holding ColorButtons, so its visibility is read
        // one level up.
        if (showroom->colorButtons->transform().parent()->gameObject().activeSelf()) s += "P";
        return s;
    }
    int Shown() const { return showroom->currentObjectIndex->Value(); }
    CarSet* showroom = nullptr;
};

TEST_F(CarSetTest, EachCarShowsTheButtonsItsStateCallsFor) {
    Build();
    EXPECT_EQ(Page(), "-P") << "the chosen car: no buttons, its paint";
    showroom->OnBtnNext();
    EXPECT_EQ(Page(), "B5000") << "a locked car: its price only";
    // Writing the key directly unlocks car 1 without a purchase; RefreshState() then brings the
    // page into line with the store.
    store.SetInt("Car1Open", 1);
    showroom->RefreshState();
    EXPECT_EQ(Page(), "SP") << "an unlocked car not chosen: select";
    showroom->OnBtnSelect();
    EXPECT_EQ(store.GetInt("SelectedCarIndex"), 1);
    EXPECT_EQ(Page(), "-P");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(showroom->cars[i]->activeSelf(), i == 1);
}

TEST_F(CarSetTest, BuyingTakesExactlyThePriceUnlocksAndChoosesTheCar) {
    // One short of the 5000 price: the refused purchase must leave money, store and page as they
    // were.
    Build(4999);
    showroom->OnBtnNext();
    showroom->OnBtnBuy();
    EXPECT_TRUE(NoMoneyShown());
    EXPECT_EQ(wallet->GetMoney(), 4999);
    EXPECT_FALSE(store.HasKey("Car1Open"));
    EXPECT_EQ(Page(), "B5000");

    // Closed by hand so that the next NoMoneyShown() speaks for the second attempt alone. Adding 1
    // to 4999 then meets the price exactly and leaves 0.
    controller->dialogNoMoney->SetActive(false);
    wallet->AddMoney(1);
    showroom->OnBtnBuy();
    EXPECT_FALSE(NoMoneyShown());
    EXPECT_EQ(wallet->GetMoney(), 0);
    EXPECT_EQ(store.GetInt("Car1Open"), 1);
    EXPECT_EQ(store.GetInt("SelectedCarIndex"), 1);
    // Buying also chooses the car, so the page goes straight from "B5000" to "-P" without passing
    // through "S".
    EXPECT_EQ(Page(), "-P");
}

TEST_F(CarSetTest, NextAndPreviousWrapAtTheEnds) {
    Build();
    // With three cars, stepping back from 0 lands on 2, and stepping on from 2 returns to 0.
    showroom->OnBtnPrev();
    EXPECT_EQ(Shown(), 2);
    showroom->OnBtnNext();
    EXPECT_EQ(Shown(), 0);
}

TEST_F(CarSetTest, TheShowroomOpensOnTheChosenCarAndAChoiceOutsideTheListOnTheFirst) {
    store.SetInt("SelectedCarIndex", 2);
    Build();
    EXPECT_EQ(Shown(), 2);
    // The old showroom goes at once, before the second Build() makes another and points showroom
    // at it.
    engine().DestroyImmediate(showroom->gameObject());
    // The cars have indices 0 to 2, so 9 matches none and the showroom opens on car 0.
    store.SetInt("SelectedCarIndex", 9);
    Build();
    EXPECT_EQ(Shown(), 0);
}

}  // namespace
