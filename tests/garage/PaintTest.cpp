// Car paint: the first visit's stored colour and locks, the colour buttons, the lock
// overlays, and unlocking a colour by video.
#include <gtest/gtest.h>

#include "GarageFixture.h"
#include "garage/AvailableColors.h"
#include "garage/CarColor.h"
#include "garage/ColorButtons.h"
#include "garage/LockersColor.h"
#include "garage/ShopColors.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"
#include "progress/PrefArrays.h"

using namespace garage_test;

namespace {

// Follows a car's paint through four places that must agree: the body material, the stored colour
// index, the stored lock list and the overlays on the panel. Build makes car and panel, then hands
// the car to the buttons and its locks to the overlays; entries a test wants in the store must be
// written before that. Tests then press an open colour directly, or a locked one through its
// overlay and the yes or no of the dialog. Full-strength colours are used so that they can be
// compared exactly.
const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kBlack{0, 0, 0, 1};

class PaintTest : public GarageTest {
protected:
    // Car 3 with four colours (default 2) and a paint panel of five buttons and overlays.
    void Build(int colours = 4, int defaultColor = 2) {
        engine().Build([&] {
            GameObject& car = Create("Car");
            GameObject& body = Create("Body", &car.transform());
            body.AddComponent<MeshRenderer>();
            paint = &car.AddComponent<CarColor>();
            // The index becomes part of both store keys, "CarColor3" and "ColorSet3".
            paint->carIndex = 3;
            const Color all[] = {kRed, kGreen, kBlue, kBlack};
            // Takes the first few of the four colours, so the count must stay between 0 and 4; 3
            // gives red, green and blue.
            paint->carColors.assign(all, all + colours);
            paint->defaultColor = defaultColor;
            paint->rends = {body.GetComponent<MeshRenderer>()};
            locks = &car.AddComponent<AvailableColors>();

            GameObject& panel = Create("Panel");
            buttons = &panel.AddComponent<ColorButtons>();
            lockers = &panel.AddComponent<LockersColor>();
            // Five places for at most four colours, so there is at least one spare button and
            // overlay to check.
            for (int i = 0; i < 5; ++i) {
                buttons->colorBtns.push_back(&Create("Btn", &panel.transform()).AddComponent<Image>());
                lockers->colorLckrs.push_back(&Create("Lock", &panel.transform()));
            }
            lockers->dialogShowRewAd = &Hidden("DialogShowRewAd");
        });
        // Done after the build, when the car has its colour and its lock list ready for the panel
        // to show.
        buttons->PaintBtns(*paint);
        lockers->SetLockers(*locks);
    }
    // Paint goes into the material's mask colour, not its plain colour, so that is the one to
    // read.
    Color Painted() const { return paint->rends[0]->ActiveMaterial().GetColor(Material::kMaskColor); }
    std::string Overlays() const {
        std::string s;
        // One letter for each of the five overlays; with four colours the last is "-" because no
        // colour stands behind it.
        for (const auto& o : lockers->colorLckrs)
            s += o->activeSelf() ? 'L' : '-';
        return s;
    }

    CarColor* paint = nullptr;
    AvailableColors* locks = nullptr;
    ColorButtons* buttons = nullptr;
    LockersColor* lockers = nullptr;
};

TEST_F(PaintTest, TheFirstVisitStoresTheDefaultColourAndOpensOnlyIt) {
    Build();
    // Unlike the outfit, the first visit writes the default colour to the store.
    EXPECT_EQ(store.GetInt("CarColor3"), 2);
    EXPECT_EQ(PrefArrays::GetBoolArray("ColorSet3"), (std::vector<bool>{true, true, false, true}));
    EXPECT_EQ(Painted(), kBlue);
    EXPECT_EQ(Overlays(), "LL-L-");
}

TEST_F(PaintTest, ButtonsPastTheCarsColoursAreHidden) {
    // Three colours leave buttons 3 and 4 without one.
    Build(3, 0);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(buttons->colorBtns[i]->gameObject().activeSelf(), i < 3);
    }
    EXPECT_EQ(buttons->colorBtns[1]->color, kGreen);
}

TEST_F(PaintTest, AStoredLockListShorterThanTheColoursLeavesTheRestOpen) {
    // Two entries for four colours: 0 is locked, 1 is open, and 2 and 3 have no entry and count as
    // open, hence "L----".
    PrefArrays::SetBoolArray("ColorSet3", {true, false});
    Build();
    EXPECT_EQ(Overlays(), "L----");
    buttons->OnBtnColor(3);
    EXPECT_EQ(Painted(), kBlack);
    EXPECT_EQ(store.GetInt("CarColor3"), 3) << "an open colour is stored at once";
}

TEST_F(PaintTest, APreviewedColourGoesWhenThePlayerSaysNo) {
    Build();
    lockers->OnBtnLocker(1);
    EXPECT_TRUE(lockers->dialogShowRewAd->activeSelf());
    EXPECT_EQ(Painted(), kGreen);
    lockers->OnBtnNoUnlockColor();
    // Saying no paints the stored colour again, index 2, which the preview had not overwritten.
    EXPECT_EQ(Painted(), kBlue);
    EXPECT_EQ(store.GetInt("CarColor3"), 2);
    EXPECT_EQ(PrefArrays::GetBoolArray("ColorSet3"), (std::vector<bool>{true, true, false, true}));
}

TEST_F(PaintTest, YesWithoutAdsUnlocksPaintsAndStoresTheColour) {
    Build();
    lockers->OnBtnLocker(1);
    // Without an ad manager the answer takes effect at once.
    lockers->OnBtnOkUnlockColor();
    EXPECT_EQ(Painted(), kGreen);
    EXPECT_EQ(store.GetInt("CarColor3"), 1);
    EXPECT_EQ(PrefArrays::GetBoolArray("ColorSet3"), (std::vector<bool>{true, false, false, true}));
    EXPECT_EQ(Overlays(), "L--L-");
}

TEST_F(PaintTest, WithAdsTheColourIsUnlockedOnlyWhenTheVideoEnds) {
    Build();
    MakeManager();
    Ready();
    lockers->OnBtnLocker(0);
    lockers->OnBtnOkUnlockColor();
    // Half a second into the video the old choice must still be stored; starting the video earns
    // nothing.
    StepSeconds(0.5f);
    EXPECT_EQ(store.GetInt("CarColor3"), 2);
    RunVideoOut();
    EXPECT_EQ(store.GetInt("CarColor3"), 0);
    EXPECT_EQ(Overlays(), "-L-L-");
}

TEST_F(PaintTest, AStoredColourTheCarNoLongerHasPaintsTheDefaultWithOneWarning) {
    // Index 7 is past the four colours, so the default, 2, is painted instead.
    store.SetInt("CarColor3", 7);
    Build();
    EXPECT_EQ(Painted(), kBlue);
    EXPECT_EQ(Warnings(), 1);
}

TEST_F(PaintTest, ShopColorsTintsAllButtonsAlikeOrEachInItsOwnColour) {
    std::set<std::string> seen;
    // The choice is random, so one row proves little. Were the three results equally likely, the
    // chance of missing one in 40 rows would be below one in a million.
    for (int run = 0; run < 40; ++run) {
        auto& row = Built("Row", [](GameObject& o) {
            auto& shop = o.AddComponent<ShopColors>();
            shop.color = {kRed, kGreen, kBlue};
            for (int i = 0; i < 3; ++i)
                shop.btn.push_back(&o.AddComponent<Image>());
        });
        std::string s;
        // Reads the row as three letters; a colour that is neither red nor green counts as "B".
        for (const auto& b : row.GetComponent<ShopColors>()->btn)
            s += b->color == kRed ? 'R' : b->color == kGreen ? 'G' : 'B';
        seen.insert(s);
        engine().DestroyImmediate(row);
    }
    // The comparison is exact, so "BBB" would fail the test just as a missing result would.
    EXPECT_EQ(seen, (std::set<std::string>{"RRR", "GGG", "RGB"}));
}

}  // namespace
