// The single-screen garage: the car on show, buying and selecting, its widgets, the paint
// with its two kinds of lock, and the daily timed colour on a clock the test moves.
#include <gtest/gtest.h>

#include "ClassicFixture.h"
#include "garage/CarSettingsLevel.h"
#include "progress/PrefArrays.h"
#include "progress/PrefKeys.h"

using namespace garage_test;

namespace {

// A first start gives the player a car at no cost: car 0 is priced 0, becomes owned and selected,
// and both buttons hide because there is nothing left to buy or select. Its two video colours open
// as well. The fixture authors every car as "--LLL", so "----L" here shows that starting the
// garage opened colours 2 and 3 of this car.
TEST_F(ClassicTest, FirstStartShowsTheFirstCarOwnedAndSelectedWithItsFirstFourColoursOpen) {
    MakeGarage();
    EXPECT_EQ(GarageController::Instance.get(), garage);
    EXPECT_TRUE(Car(0).activeSelf());
    EXPECT_FALSE(Car(1).activeSelf());
    EXPECT_EQ(Buttons(), "-/-");
    EXPECT_EQ(store.GetInt("Car0Open"), 1);
    // The default of -1 tells a key that was never written from a stored 0, which means open. With
    // the usual default of 0 this check would pass on an empty store.
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(store.GetInt(PrefKeys::ColorState(0, k), -1), 0) << k;
    EXPECT_EQ(Locks(0), "----L") << "only the timed colour is still locked";
}

// With three cars, one step back from car 0 lands on car 2, and one step on from car 2 lands on
// car 0. Car 2 costs 900 and is not owned, so the buy button replaces the select button and the
// price is written as plain digits.
TEST_F(ClassicTest, StepsWrapBothWaysAndShowThePriceOfALockedCar) {
    MakeGarage();
    garage->OnBtnPrev();
    EXPECT_EQ(garage->CurCarIndex(), 2);
    EXPECT_TRUE(Car(2).activeSelf());
    EXPECT_FALSE(Car(0).activeSelf());
    EXPECT_EQ(Buttons(), "buy/-");
    EXPECT_EQ(garage->price->text, "900");
    garage->OnBtnNext();
    EXPECT_EQ(garage->CurCarIndex(), 0);
}

// The wallet begins at 499 against a price of 500, so the first purchase must change neither the
// money nor the store. One more coin makes the two equal, which is enough: the money drops to 0,
// the car is stored as owned and its index as selected, all from the single buy call.
TEST_F(ClassicTest, BuyingWithExactlyThePriceOwnsAndSelectsTheCarOnce) {
    MakeGarage({0, 500}, 499);
    garage->OnBtnNext();
    garage->OnBtnBuy();
    EXPECT_EQ(classicWallet->money, 499) << "a coin short buys nothing";
    EXPECT_FALSE(PrefArrays::GetBool("Car1Open"));
    classicWallet->AddMoney(1, false);
    garage->OnBtnBuy();
    EXPECT_EQ(classicWallet->money, 0);
    EXPECT_EQ(store.GetInt("money"), 0);
    EXPECT_TRUE(PrefArrays::GetBool("Car1Open"));
    EXPECT_EQ(store.GetInt("SelectedCarIndex"), 1);
    EXPECT_EQ(Buttons(), "-/-");
    EXPECT_EQ(Events("Player Buy Car 1"), 1);
    // The full price is put back in the wallet so that the refusal can only come from the car
    // being owned, not from a lack of money.
    classicWallet->AddMoney(500, false);
    garage->OnBtnBuy();
    EXPECT_EQ(classicWallet->money, 500) << "an owned car is not sold twice";
    // Back to the first car: owned, not selected, so it may be selected again.
    garage->OnBtnPrev();
    EXPECT_EQ(Buttons(), "-/select");
    garage->OnBtnSelect();
    EXPECT_EQ(store.GetInt("SelectedCarIndex"), 0);
    EXPECT_EQ(Buttons(), "-/-");
}

// The index 9 has to be in the store before the garage is made, since it is read at the start. The
// garage then shows car 0 and logs one warning, but leaves the stored 9 as it is.
TEST_F(ClassicTest, ALockedCarCannotBeSelectedAndAStoredChoicePastTheListShowsTheFirst) {
    store.SetInt("SelectedCarIndex", 9);
    MakeGarage();
    EXPECT_EQ(garage->CurCarIndex(), 0);
    EXPECT_EQ(Warnings(), 1);
    // Selecting a car for sale still puts it on show, which is why the current index is 2
    // afterwards, but the choice is not stored. An index past the list changes neither.
    garage->SelectCar(2);
    EXPECT_EQ(store.GetInt("SelectedCarIndex"), 9) << "car 2 is for sale";
    garage->SelectCar(7);
    EXPECT_EQ(garage->CurCarIndex(), 2) << "no such car";
}

// The widget calls are made directly on the GUI controller, and the parts are attached only after
// the garage has started, so the states read below come from these calls alone.
TEST_F(ClassicTest, TheWidgetsFollowTheCar) {
    MakeGarage();
    std::vector<GameObject*> parts;  // select, selected label, price, buy, lock icon, paint panel
    Text* price = nullptr;
    engine().Build([&] {
        for (const char* name : {"S", "L", "Price", "B", "I", "P"})
            parts.push_back(&Create(name));
        price = &Create("Text", &parts[2]->transform()).AddComponent<Text>();
    });
    gui->selectBtn = parts[0];
    gui->selectLbl = parts[1];
    gui->priceLbl = parts[2];
    gui->buyBtn = parts[3];
    gui->lockIcon = parts[4];
    gui->colorPanel = parts[5];
    // One digit per part in the order they were created, 1 for shown. "001110" therefore reads as
    // price, buy button and lock icon shown, with both select widgets and the paint panel hidden.
    auto on = [&] {
        std::string s;
        for (GameObject* o : parts)
            s += o->activeSelf() ? '1' : '0';
        return s;
    };
    gui->CarLocked(true);
    EXPECT_EQ(on(), "001110");
    gui->CarLocked(false);
    EXPECT_EQ(on(), "100001");
    // Selecting swaps the select button for its label and leaves the paint panel open, so "100001"
    // becomes "010001".
    gui->CarSelected(true);
    EXPECT_EQ(on(), "010001");
    // The text sits on a child of the price label, and the label is hidden by now, so the price
    // must reach it through an inactive object.
    gui->SetPrice(15000);
    EXPECT_EQ(price->text, "price : 15000");
}

// SetColor has three outcomes: an open colour is painted and stored, a locked one opens the dialog
// of its kind of lock, and a number outside the list is ignored. The test takes car 1 because its
// locks are still the authored ones.
TEST_F(ClassicTest, PaintColoursOpenAtOnceOrOpenTheirLocksDialog) {
    MakeGarage();
    garage->OnBtnNext();
    garage->OnBtnNext();
    garage->OnBtnPrev();  // car 1, still for sale: its paint is shown all the same
    ColorSetting& paint = Paint(1);
    EXPECT_EQ(Locks(1), "--LLL") << "the authored locks";
    paint.SetColor(2);
    EXPECT_TRUE(gui->dialogShowVideo->activeSelf());
    EXPECT_EQ(Painted(1), kPaints[0]) << "a locked colour does not paint";
    EXPECT_EQ(store.GetInt("CarColor1", -1), -1);
    // The opening takes no colour number. It opens the one SetColor last kept, here colour 2, so a
    // SetColor call has to come first.
    paint.OpenedRewardColor();
    EXPECT_EQ(Locks(1), "---LL");
    EXPECT_EQ(store.GetInt(PrefKeys::ColorState(1, 2), -1), 0);
    EXPECT_FALSE(PrefArrays::GetBoolArray("ColorSet1").at(2)) << "open in the newer garage too";
    EXPECT_EQ(Painted(1), kPaints[0]) << "opening is not painting";
    paint.SetColor(2);
    EXPECT_EQ(Painted(1), kPaints[2]);
    EXPECT_EQ(store.GetInt("CarColor1"), 2);
    EXPECT_EQ(Events("Set Car Color 2 for Car 1"), 1);
    // Colour 4 is locked by time, so the other dialog opens. The number is kept although nothing
    // is painted, which leaves colorNum at 4 while the stored colour is still 2.
    paint.SetColor(4);
    EXPECT_TRUE(gui->dialogTimeRemain->activeSelf());
    EXPECT_EQ(paint.colorNum, 4) << "kept, so the opening opens this one";
    paint.SetColor(9);
    EXPECT_EQ(paint.colorNum, 4) << "no such colour";
    // Shown again later: the stored colour and the stored openings come back.
    garage->OnBtnNext();
    garage->OnBtnPrev();
    EXPECT_EQ(Paint(1).colorNum, 2);
    EXPECT_EQ(Locks(1), "---LL");
}

// In the newer garage's lists true means locked. Merged with the authored "--LLL", the stored list
// gives "--L-L": colour 3 opens because its entry is false, while colour 1 stays open although its
// entry is true. A stored list can open a colour here but does not lock one that was authored
// open.
TEST_F(ClassicTest, ColourListsOfTheNewerGarageAndCarSettingsLevelAgree) {
    // A colour the newer garage unlocked reads as open here.
    PrefArrays::SetBoolArray("ColorSet1", {false, true, true, false, true});
    MakeGarage();
    garage->OnBtnNext();
    EXPECT_EQ(Locks(1), "--L-L");

    // CarSettingsLevel: everything locked but the default on a first visit, a video opens
    // one and stores the whole list, and icons past the list hide rather than read past it.
    GameObject& car = Built("Car7", [&](GameObject& o) {
        GameObject& body = Create("Body", &o.transform());
        body.AddComponent<MeshRenderer>();
        auto& s = o.AddComponent<CarSettingsLevel>();
        s.carId = 7;
        s.colors = {kPaints[0], kPaints[1], kPaints[2]};
        s.colorableParts = {&body};
        s.defaultColor = 1;
    });
    // The car's place in the list (3) and its carId (7) differ on purpose: SelectCar takes the
    // place, while the store keys are made from the id, as in "ColorSet7" and "CarColor7".
    garage->cars.push_back(&car);
    // Five icons for three colours, so the last two have no colour to stand for and must read '-'.
    for (int i = 0; i < 5; ++i)
        garage->colorLocker.push_back(&Create("Icon"));
    Step();
    auto& settings = *car.GetComponent<CarSettingsLevel>();
    EXPECT_EQ(settings.locked, (std::vector<bool>{true, false, true}));
    garage->SelectCar(3);  // car 7 in the list
    auto icons = [&] {
        std::string s;
        for (const auto& i : garage->colorLocker)
            s += i->activeSelf() ? 'L' : '-';
        return s;
    };
    EXPECT_EQ(icons(), "L-L--");
    AdsManager::Instance.reset();
    garage->UnlockColor(2);  // no advertising manager: nothing is asked and nothing opens
    EXPECT_EQ(icons(), "L-L--");
    // The reward opens colour 2, the one last asked for through UnlockColor, even though that call
    // started no video. It also becomes the car's stored colour.
    garage->OpenedRewardColor();
    EXPECT_EQ(icons(), "L----");
    EXPECT_EQ(PrefArrays::GetBoolArray("ColorSet7"), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(store.GetInt("CarColor7"), 2);
}

// An advertising manager is made and readied here, so an empty screen cannot be put down to
// missing ads: car 1, priced 500 and not bought, is what stops the request. The short wait gives a
// video time to appear if one had been asked for.
TEST_F(ClassicTest, UnlockingAColourOfACarNotOwnedAsksForNoVideo) {
    MakeGarage();
    MakeManager();
    Ready();
    garage->OnBtnNext();
    garage->UnlockColor(2);
    StepSeconds(0.2f);
    EXPECT_EQ(OnScreen(), '-');
}

// ---- the daily timed colour ----

TEST_F(ClassicTest, TheTimedColourWaitsADayFromItsFirstShowingCountingDownEverySecond) {
    MakeGarage();
    EXPECT_EQ(store.GetString("LastPlayTime_0_4"), "2026-03-11 09:00:00");
    EXPECT_FALSE(store.HasKey("LastPlayTime_1_4")) << "car 1 has not been shown";
    EXPECT_EQ(timerText->text, "24:00:00");
    clock.Advance(1);
    Step();
    EXPECT_EQ(timerText->text, "23:59:59");
    // One second has already gone, so this brings the total to 86400 - 3909 and leaves 3909
    // seconds: 1 hour, 5 minutes and 9 seconds.
    clock.Advance(86400 - 3909 - 1);
    Step();
    EXPECT_EQ(timerText->text, "01:05:09");
    EXPECT_TRUE(Timer(0).isWorked);
    // This lands exactly on the stored moment. The text reads zero but the colour stays locked,
    // since the moment has to be passed and not just reached; the one second added next opens it.
    clock.Advance(3909);
    Step();
    EXPECT_EQ(timerText->text, "00:00:00");
    EXPECT_TRUE(Timer(0).isWorked) << "opens once the moment has passed";
    clock.Advance(1);
    Step();
    EXPECT_FALSE(Timer(0).isWorked);
    EXPECT_EQ(store.GetInt(PrefKeys::ColorState(0, 4), -1), 0);
    EXPECT_EQ(Locks(0), "-----");
}

// Each round fills the store before the garage is made, with car 1 owned and selected so that it
// is the car shown at the start and its timer runs. All three cases must end alike: timer stopped,
// colour stored as open, lock icon hidden.
TEST_F(ClassicTest, AnOpenedColourNeverCountsAndAPassedOrUnreadableMomentOpensAtOnce) {
    struct Case {
        const char* name;
        const char* stored;  // LastPlayTime_1_4; null: the colour is stored open instead
    };
    const Case cases[] = {{"opened", nullptr}, {"passed", "2026-03-01 09:00:00"}, {"unreadable", "soon-ish"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store.DeleteAll();
        if (c.stored)
            store.SetString("LastPlayTime_1_4", c.stored);
        else
            store.SetInt(PrefKeys::ColorState(1, 4), 0);
        store.SetInt("SelectedCarIndex", 1);
        PrefArrays::SetBool("Car1Open", true);
        // The log runs on through all rounds, so the count below starts from the lines already
        // there.
        const size_t logged = log().Lines().size();
        MakeGarage();
        Step();
        EXPECT_FALSE(Timer(1).isWorked);
        EXPECT_EQ(store.GetInt(PrefKeys::ColorState(1, 4), -1), 0);
        EXPECT_EQ(Locks(1)[4], '-');
        int ones = 0;
        for (size_t i = logged; i < log().Lines().size(); ++i)
            ones += log().Lines()[i].text == "1";
        // A line "1" is logged once for a colour already stored as open, and not at all when the
        // timer itself opens it.
        EXPECT_EQ(ones, c.stored ? 0 : 1);
        // The list of cars belongs to the controller on the main object, so the cars go first. The
        // frame run afterwards comes before the next round builds its own garage.
        for (auto& car : garage->cars)
            engine().Destroy(*car);
        engine().Destroy(*main);
        Step();
    }
}

TEST_F(ClassicTest, AClockPutBackADayNeitherOpensTheColourEarlyNorLocksItForLonger) {
    MakeGarage();
    ASSERT_EQ(store.GetString("LastPlayTime_0_4"), "2026-03-11 09:00:00");
    // The clock now reads 9 March 09:00, which leaves 48 hours to the stored moment. That is more
    // than the full wait, so the moment is moved to one day from the new time.
    clock.Advance(-86400);  // the device's date set back a day while the countdown shows
    Step();
    EXPECT_TRUE(Timer(0).isWorked) << "not opened early";
    EXPECT_EQ(store.GetString("LastPlayTime_0_4"), "2026-03-10 09:00:00") << "a day from now, no more";
    EXPECT_EQ(timerText->text, "24:00:00");
    // One second short of the new moment, 10 March 09:00, the colour is still locked. The two
    // seconds added next pass it by one.
    clock.Advance(86400 - 1);
    Step(2);
    EXPECT_TRUE(Timer(0).isWorked);
    clock.Advance(2);
    Step();
    EXPECT_FALSE(Timer(0).isWorked) << "a day after the clock went back, it opens";
    EXPECT_EQ(store.GetInt(PrefKeys::ColorState(0, 4), -1), 0);
}

}  // namespace
