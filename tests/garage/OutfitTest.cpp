// The hunter's outfit: what a fresh device wears and stores, previews, unlocking by video,
// the category tabs, and a stored item past the end of its list.
#include <gtest/gtest.h>

#include "GarageFixture.h"
#include "garage/PersonCustomButtons.h"
#include "garage/PersonCustomize.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"
#include "progress/PrefArrays.h"

using namespace garage_test;

namespace {

// Drives the hats, beards, glasses and clothes through the handlers their buttons call, then
// compares what is worn, what the store holds and which buttons are lit. Stored entries a test
// needs go in before Build, which wires figure and panel together in one engine build and runs a
// step. Build also sets the three pointers that the helpers and tests read, so nothing else may
// come before it except store writes. The helpers turn a row of items into a string such as
// "..x.", so one comparison covers the whole row.
class OutfitTest : public GarageTest {
protected:
    // A figure with five hats, three beards, two glasses and three clothes, its lock lists,
    // overlays over every item button, and the panel with four tabs.
    void Build(int defaultHat = 0) {
        engine().Build([&] {
            GameObject& figure = Create("Figure");
            // Parents everything to the figure, including the hat lock overlays made further down,
            // which therefore do not sit under the panel.
            auto objects = [&](const char* name, int n) {
                std::vector<Ref<GameObject>> out;
                for (int i = 0; i < n; ++i)
                    out.push_back(&Create(name, &figure.transform()));
                return out;
            };
            auto& hat = figure.AddComponent<PersonHat>();
            hat.hats = objects("Hat", 5);
            // Only the hat's default can be varied; the other three keep the default of their own
            // class.
            hat.defaultHat = defaultHat;
            auto& beard = figure.AddComponent<PersonBeard>();
            beard.beards = objects("Beard", 3);
            auto& glasses = figure.AddComponent<PersonGlasses>();
            glasses.glasses = objects("Glasses", 2);
            auto& cloth = figure.AddComponent<PersonCloth>();
            // Clothes are materials on one shared renderer, not objects to switch on and off, so
            // tests read the worn one from the renderer's active material.
            for (Color c : {Color::red(), Color::green(), Color::blue()})
                cloth.clothes.push_back(std::make_shared<Material>(c));
            cloth.clothRenderer = &Create("Torso", &figure.transform()).AddComponent<MeshRenderer>();
            figure.AddComponent<AvailableHats>();
            figure.AddComponent<AvailableBeards>();
            figure.AddComponent<AvailableGlasses>();
            figure.AddComponent<AvailableClothes>();
            customize = &figure.AddComponent<PersonCustomize>();
            customize->hat = &hat;
            customize->beard = &beard;
            customize->glasses = &glasses;
            customize->cloth = &cloth;

            GameObject& panel = Create("OutfitPanel");
            buttons = &panel.AddComponent<PersonCustomButtons>();
            buttons->personCustomize = customize;
            // Entry i of lists and entry i of buttonsCategories belong to the same tab, so both
            // are filled in the same pass.
            for (int i = 0; i < 4; ++i) {
                buttons->lists.push_back(&Create("List", &panel.transform()));
                buttons->buttonsCategories.push_back(
                    &Create("Tab", &panel.transform()).AddComponent<Image>());
            }
            auto images = [&](int n) {
                PersonCustomButtons::Images out;
                for (int i = 0; i < n; ++i)
                    out.push_back(&Create("Item", &panel.transform()).AddComponent<Image>());
                return out;
            };
            // The counts repeat those of the figure's lists, 5, 3, 2 and 3, so that button i
            // stands for item i. Change them together.
            buttons->buttonsHats = images(5);
            buttons->buttonsBeards = images(3);
            buttons->buttonsGlasses = images(2);
            buttons->buttonsClothes = images(3);
            hatLockers = &panel.AddComponent<LockersHat>();
            hatLockers->hatLckrs = objects("HatLock", 5);
            hatLockers->dialogShowRewAd = &Hidden("DialogShowRewAd");
            // Lockers, buttons and customize refer to each other in a ring, so the last links can
            // be set only once all of them exist.
            hatLockers->personCustomButtons = buttons;
            customize->hatLockers = hatLockers;
            // These three get no overlays and no dialog; locking is tested through the hats alone.
            customize->beardLockers = &panel.AddComponent<LockersBeard>();
            customize->glassesLockers = &panel.AddComponent<LockersGlasses>();
            customize->clothLockers = &panel.AddComponent<LockersCloth>();
        });
        Step();
    }
    // "x" for the item worn, "." for the others.
    static std::string Worn(const std::vector<Ref<GameObject>>& items) {
        // Reads each object's own active flag, so a hidden parent makes no difference. Five hats
        // with the fourth active give "...x.".
        std::string s;
        for (const auto& o : items)
            s += o->activeSelf() ? 'x' : '.';
        return s;
    }
    // Here "x" means an overlay is showing, so the hat under it is still locked.
    std::string HatOverlays() const { return Worn(hatLockers->hatLckrs); }
    std::string Lit(const PersonCustomButtons::Images& images) const {
        std::string s;
        // Compares for the exact selected colour, and serves the tabs as well as the items.
        for (const auto& i : images)
            s += i->color == buttons->selectedBtnColor ? 'x' : '.';
        return s;
    }
    PersonHat& Hat() const { return *customize->hat; }

    // Null until Build has run; the components belong to their game objects, not to the fixture.
    PersonCustomize* customize = nullptr;
    PersonCustomButtons* buttons = nullptr;
    LockersHat* hatLockers = nullptr;
};

TEST_F(OutfitTest, AFreshDeviceWearsTheFirstItemsAndLocksAllButTheDefault) {
    Build();
    EXPECT_EQ(Worn(Hat().hats), "x....");
    // True means locked: with the default at 0, only entry 0 is false.
    EXPECT_EQ(PrefArrays::GetBoolArray("HatsSet"), (std::vector<bool>{false, true, true, true, true}));
    EXPECT_EQ(PrefArrays::GetBoolArray("ClothesSet"), (std::vector<bool>{false, true, true}));
    EXPECT_EQ(HatOverlays(), ".xxxx");
    EXPECT_EQ(customize->cloth->clothRenderer->ActiveMaterial().color, Color::red());
    EXPECT_EQ(Lit(buttons->buttonsHats), "x....");
    EXPECT_EQ(Lit(buttons->buttonsCategories), "x...");
    EXPECT_FALSE(store.HasKey("Hat")) << "nothing is worn by choice yet";
}

TEST_F(OutfitTest, WithDefaultHatTwoTheFirstHatIsStillWornOnAFreshDevice) {
    Build(2);
    EXPECT_EQ(Worn(Hat().hats), "x....");
    // The default decides only which entry starts open, here entry 2. Which hat is worn comes from
    // the "Hat" entry, which is missing, so hat 0 is on although its own entry is true.
    EXPECT_EQ(PrefArrays::GetBoolArray("HatsSet"), (std::vector<bool>{true, true, false, true, true}));
    EXPECT_EQ(HatOverlays(), "xx.xx");
}

TEST_F(OutfitTest, APreviewedHatGoesWhenThePlayerSaysNo) {
    Build();
    hatLockers->OnBtnLocker(3);
    EXPECT_TRUE(hatLockers->dialogShowRewAd->activeSelf());
    // The locked hat is put on before the player has answered, without being stored.
    EXPECT_EQ(Worn(Hat().hats), "...x.");
    hatLockers->OnBtnNoUnlockHat();
    EXPECT_EQ(Worn(Hat().hats), "x....");
    EXPECT_FALSE(store.HasKey("Hat"));
}

TEST_F(OutfitTest, UnlockingAHatWithoutAdsWearsStoresAndLightsIt) {
    Build();
    hatLockers->OnBtnLocker(3);
    // No ad manager is made here, so saying yes grants the hat at once instead of after a video.
    hatLockers->OnBtnOkUnlockHat();
    EXPECT_EQ(Worn(Hat().hats), "...x.");
    EXPECT_EQ(store.GetInt("Hat"), 3);
    // Only entry 3 changes from true to false; the default stays open and the others stay locked.
    EXPECT_EQ(PrefArrays::GetBoolArray("HatsSet"), (std::vector<bool>{false, true, true, false, true}));
    EXPECT_EQ(Lit(buttons->buttonsHats), "...x.");
    EXPECT_EQ(HatOverlays(), ".xx.x");
}

TEST_F(OutfitTest, ATabShowsItsOwnItemListAlone) {
    Build();
    buttons->OnBtnCategory(2);
    EXPECT_EQ(Worn(buttons->lists), "..x.");
    EXPECT_EQ(Lit(buttons->buttonsCategories), "..x.");
    // The handler is called directly while tab 2 is showing, so wearing a beard does not depend on
    // its own tab being open.
    buttons->OnBtnBeard(1);
    EXPECT_EQ(Worn(customize->beard->beards), ".x.");
    EXPECT_EQ(store.GetInt("Beard"), 1);
    EXPECT_EQ(Lit(buttons->buttonsBeards), ".x.");
}

TEST_F(OutfitTest, AStoredItemPastTheEndOfItsListFallsBackToTheDefaultWithOneWarning) {
    // Written before Build because the parts read the store as they start. With three items each,
    // 7 lies past the end and -1 before the start.
    store.SetInt("Beard", 7);
    store.SetInt("Cloth", -1);
    Build();
    EXPECT_EQ(Worn(customize->beard->beards), "x..");
    EXPECT_EQ(customize->cloth->clothRenderer->ActiveMaterial().color, Color::red());
    // One warning for each bad entry; hat and glasses have nothing stored and add none.
    EXPECT_EQ(Warnings(), 2);
    EXPECT_EQ(store.GetInt("Beard"), 7) << "the stored entry is left alone";
}

}  // namespace
