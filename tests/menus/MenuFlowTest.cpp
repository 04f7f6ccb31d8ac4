// Moving between scenes: the splash's fade, the preview's choice of level, the delayed and
// the background loads, the menu's buttons and the interface toggle.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "menus/MainMenuController.h"
#include "menus/PreviewSceneController.h"
#include "menus/SceneLoader.h"
#include "menus/ScreenFader.h"
#include "menus/StorePage.h"
#include "menus/Utils.h"
#include "platform/system/PrefStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/ServicesFixture.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;

// Checks what takes the player from one scene to another by building a single controller, letting
// simulated time pass and asking which scene is active. The scenes are empty, so only their names
// tell them apart, and each test begins in "start". Time limits are tested from both sides, with
// one step just short of the wait and one just past it. The stored preferences live in memory and
// carry the chosen level from a test into the controller it builds.
class MenuFlowTest : public services_test::ServicesTest {
protected:
    MenuFlowTest() : store(engine().AddService(engine::PrefStore::OpenInMemory())) {
        for (const char* name : {"a", "b", "c", "next"})
            engine().RegisterScene(name, [](engine::Scene&) {});
        engine().RegisterScene("start", [](engine::Scene&) {});
        engine().LoadSceneNow("start");
    }
    std::string Scene() { return engine().activeScene().name(); }

    PreviewSceneController& MakePreview() {
        PreviewSceneController* p = nullptr;
        engine().Build([&] {
            p = &Create("Preview").AddComponent<PreviewSceneController>();
            p->levels = {"a", "b", "c"};
            p->waitForAds = 5;
        });
        return *p;
    }

    engine::PrefStore& store;
};

TEST_F(MenuFlowTest, PreviewLoadsTheStoredLevelAfterItsWaitAndNeverAnIndexPastTheList) {
    struct Case {
        std::optional<int> stored;
        const char* loads;
        std::optional<int> storedAfter;
    };
    // Each row gives the stored level, the scene it leads to and what the store holds afterwards,
    // with nullopt for no key at all. A stored 9 loads "b" and is written back as 1, while -4
    // loads "a" and stays -4.
    const Case cases[] = {
        {std::nullopt, "a", std::nullopt}, {1, "b", 1}, {2, "b", 1}, {9, "b", 1}, {-4, "a", -4}};
    for (const Case& c : cases) {
        // The case before has left its own level active, and the check at 4.9 s needs "start"
        // again.
        engine().LoadSceneNow("start");
        // Without this a case would inherit the key of the one before it.
        store.DeleteAll();
        if (c.stored) store.SetInt("playerLevel", *c.stored);
        MakePreview();
        StepSeconds(4.9f);
        EXPECT_EQ(Scene(), "start") << "the preview waits for its ads";
        StepSeconds(0.2f);
        // The -100 is only a label in the failure message for the case with nothing stored.
        EXPECT_EQ(Scene(), c.loads) << (c.stored ? *c.stored : -100);
        EXPECT_EQ(store.HasKey("playerLevel"), c.storedAfter.has_value());
        if (c.storedAfter) {
            EXPECT_EQ(store.GetInt("playerLevel"), *c.storedAfter);
        }
    }
}

TEST_F(MenuFlowTest, PreviewCanBeHeldBackAndReleased) {
    auto& p = MakePreview();
    Step();
    p.WaitAds(true);
    // Six seconds are longer than the 5 second wait, so without the hold "a" would be loaded by
    // now.
    StepSeconds(6);
    EXPECT_EQ(Scene(), "start");
    // Given a number instead of a flag, the call ends the hold and sets a new wait in seconds,
    // here 1.
    p.WaitAds(1.0f);
    StepSeconds(1.1f);
    EXPECT_EQ(Scene(), "a");
}

TEST_F(MenuFlowTest, DelayedLoadRunsTheClockAgainFirstSoAPausedGameStillLeaves) {
    Utils* u = nullptr;
    engine().Build([&] { u = &Create("Utils").AddComponent<Utils>(); });
    engine::Time::SetTimeScale(0);
    u->LoadScene("next");
    // Checked straight after the call, with no frame between, because a delay counted on a stopped
    // clock would not run out.
    EXPECT_EQ(engine::Time::timeScale(), 1);
    StepSeconds(2.0f);
    EXPECT_EQ(Scene(), "start");
    StepSeconds(0.2f);
    EXPECT_EQ(Scene(), "next");
}

TEST_F(MenuFlowTest, BackgroundLoadFillsTheBarUntilTheSceneSwitches) {
    engine::Image* bar = nullptr;
    SceneLoader* loader = nullptr;
    engine().Build([&] {
        bar = &Create("Bar").AddComponent<engine::Image>();
        loader = &Create("Loader").AddComponent<SceneLoader>();
        loader->loadingBar = bar;
        bar->fillAmount = 0;
    });
    loader->LoadScene("next");
    float last = 0;
    bool grew = false;
    // The limit of ten frames turns a load that does not finish into a failed test instead of an
    // endless loop.
    for (int i = 0; i < 10 && Scene() == "start"; ++i) {
        Step();
        // The bar belongs to "start", so it must not be read once the scene has switched.
        if (Scene() != "start") break;
        // The bar may stand still for a frame but must not fall back; grew separately demands at
        // least one real rise.
        EXPECT_GE(bar->fillAmount, last);
        grew = grew || bar->fillAmount > last;
        last = bar->fillAmount;
    }
    EXPECT_TRUE(grew);
    EXPECT_EQ(Scene(), "next");
}

TEST_F(MenuFlowTest, SplashFadesInHoldsThenLoadsTheNextSceneAndStaysWithoutOne) {
    for (const std::string next : {"next", ""}) {
        engine().LoadSceneNow("start");
        ScreenFader* f = nullptr;
        GameObject* panel = nullptr;
        engine().Build([&] {
            panel = &Create("Loading");
            GameObject& o = Create("Logo");
            o.AddComponent<engine::Image>();
            f = &o.AddComponent<ScreenFader>();
            f->nextLevelName = next;
            f->loadingPanel = panel;
            // The steps below add up to 1 s, then 2.9 s, then 3.1 s, so the last one crosses this
            // delay.
            f->showLogoDelay = 3;
            panel->SetActive(false);
        });
        StepSeconds(1);
        EXPECT_FLOAT_EQ(f->image->color.a, 1) << "opaque within 1 / fadeSpeed seconds";
        StepSeconds(1.9f);
        EXPECT_EQ(Scene(), "start");
        StepSeconds(0.2f);
        // With no scene to go to, the logo fades out again where it is. In the other case the
        // fader belonged to the scene that was left, so only the scene's name is checked.
        if (next.empty()) {
            EXPECT_EQ(Scene(), "start");
            EXPECT_FALSE(f->up);
            EXPECT_FLOAT_EQ(f->image->color.a, 0);
        } else {
            EXPECT_EQ(Scene(), "next");
        }
    }
}

TEST_F(MenuFlowTest, GuiOffTwiceLeavesEveryWidgetWhiteAtThreeQuarters) {
    Utils* u = nullptr;
    engine::Image* img = nullptr;
    engine::Text* txt = nullptr;
    engine().Build([&] {
        u = &Create("Utils").AddComponent<Utils>();
        img = &Create("Img").AddComponent<engine::Image>();
        // Red here and blue below make it visible that the second call does not bring the old
        // colours back.
        img->color = {1, 0, 0, 1};
        GameObject& hidden = Create("Hidden");
        txt = &hidden.AddComponent<engine::Text>();
        txt->color = {0, 0, 1, 1};
        // The text sits on an inactive object, so the toggle has to reach hidden widgets as well.
        hidden.SetActive(false);
    });
    u->GuiOff();
    EXPECT_NEAR(img->color.a, 0.004f, 1e-6);
    EXPECT_NEAR(txt->color.a, 0.004f, 1e-6);
    u->GuiOff();
    for (const engine::Color& c : {img->color, txt->color})
        EXPECT_EQ(c, (engine::Color{1, 1, 1, 0.75f}));
}

TEST_F(MenuFlowTest, StartWhileTheAdDelayRunsShowsTheLoadingLabelHidesTheButtonsAndNoAd) {
    // A minute between ads keeps the delay running for the few frames this test takes.
    MakeManager([](AdsManager& m) { m.delayBetweenAds = 60; });
    Ready();
    MainMenuController* menu = nullptr;
    GameObject *label = nullptr, *button = nullptr;
    engine().Build([&] {
        label = &Create("Label");
        button = &Create("Button");
        // The menu is given no reference to this object, so it has to find the button in the scene
        // by itself.
        button->AddComponent<engine::Button>();
        menu = &Create("Menu").AddComponent<MainMenuController>();
        menu->loadingLbl = label;
        label->SetActive(false);
    });
    Step();
    menu->OnStartBtn();
    Step();
    EXPECT_TRUE(label->activeSelf());
    EXPECT_FALSE(button->activeSelf());
    EXPECT_EQ(OnScreen(), '-');
}

TEST_F(MenuFlowTest, MenuShowsTheTutorialVariantUntilTheTutorialIsDoneOrSkipped) {
    GameObject *tutorial = nullptr, *normal = nullptr;
    MainMenuController* menu = nullptr;
    // Reloads "start" and makes a fresh menu, overwriting the three pointers, so checks after a
    // second call look at the new objects.
    auto build = [&] {
        engine().LoadSceneNow("start");
        engine().Build([&] {
            tutorial = &Create("Tutorial");
            normal = &Create("Normal");
            menu = &Create("Menu").AddComponent<MainMenuController>();
            menu->tutorialGui = tutorial;
            menu->normalGui = normal;
        });
        Step();
    };
    build();
    EXPECT_TRUE(tutorial->activeSelf());
    EXPECT_FALSE(normal->activeSelf());
    menu->OnBtnSkipTutorial();
    EXPECT_TRUE(normal->activeSelf());
    // The skip has to outlive the menu that took it: the new one opens on the normal variant
    // without being told.
    build();
    EXPECT_FALSE(tutorial->activeSelf());
    EXPECT_TRUE(normal->activeSelf());
}

TEST_F(MenuFlowTest, LinksWithoutAnAddressAreLoggedAndStorePagesTakeOnlyPackageNames) {
    MainMenuController* menu = nullptr;
    engine().Build([&] { menu = &Create("Menu").AddComponent<MainMenuController>(); });
    // None of the three links is set on a fresh controller, so each button can only log its own
    // message.
    menu->OnBtnRate();
    menu->OnBtnJoin();
    menu->OnBtnJoin2();
    EXPECT_TRUE(log().Contains("Google Play Game Link not defined"));
    EXPECT_TRUE(log().Contains("Social Group Link not defined"));
    EXPECT_TRUE(log().Contains("Social Group Link 2 not defined"));
    EXPECT_EQ(menus::StorePage("com.maker.game_2"), "market://details?id=com.maker.game_2");
    // An ampersand would otherwise add a second parameter to the page's query; names with such
    // characters, like the empty one, give an empty result.
    for (const char* bad : {"", "com.x&y=1", "a b", "x;rm -rf"})
        EXPECT_EQ(menus::StorePage(bad), "") << bad;
}

}  // namespace
