// The authored flow: the splash hands over to the menu with the process-wide services alive,
// a second visit makes no copies, and a hunting level brings no services of its own.
#include <gtest/gtest.h>

#include "GameSceneFixture.h"

#include "menus/Paused.h"
#include "race/GUIController.h"
#include "services/AdsManager.h"
#include "services/RemoteSettingsManager.h"
#include "services/Social2.h"

namespace {

// Loads authored scenes by name, steps the engine and inspects what is alive afterwards. The first
// test follows the splash into the menu, then loads the splash again and a hunting level to
// recount the managers. The second visits three levels in turn and checks the pause menu found in
// each. Scene() asks the engine afresh on every call, so it follows a hand-over made during a
// step.
class MenuScenesTest : public content_test::GameSceneTest {
protected:
    std::string Scene() { return engine().activeScene().name(); }
};

TEST_F(MenuScenesTest, SplashStoresTheVersionHandsOverToTheMenuAndItsServicesLiveOn) {
    EXPECT_STREQ(content::FirstScene(), "splash");
    engine().LoadSceneNow("splash");
    // The splash is still up after two seconds and gone after four, so the hand-over may fall
    // anywhere between.
    StepSeconds(2);
    EXPECT_EQ(Scene(), "splash");
    StepSeconds(2);
    EXPECT_EQ(Scene(), "menu");
    EXPECT_TRUE(store->HasKey("VersionCode"));
    ASSERT_TRUE(AdsManager::Instance);
    EXPECT_GT(AdsManager::Instance->delayBetweenAds, 0);
    EXPECT_TRUE(Social2::Instance);
    EXPECT_TRUE(RemoteSettingsManager::Instance);

    // The managers of the first visit are still alive here, so this load must leave one of each,
    // not two.
    engine().LoadSceneNow("splash");
    Step();
    EXPECT_EQ(engine().FindObjectsOfType<AdsManager>().size(), 1u);
    EXPECT_EQ(engine().FindObjectsOfType<Social2>().size(), 1u);
    engine().LoadSceneNow("hunt_forest");
    Step();
    EXPECT_EQ(engine().FindObjectsOfType<AdsManager>().size(), 1u) << "the level makes no manager of its own";
}

TEST_F(MenuScenesTest, EveryLevelCarriesThePauseMenuAndEveryFlowSceneIsRegistered) {
    for (const char* scene : {"splash", "menu", "preview", "ads", "hunt_tutorial"})
        EXPECT_TRUE(engine().HasScene(scene)) << scene;
    for (const char* level : {"hunt_forest", "hunt_savanna", "hunt_tutorial"}) {
        engine().LoadSceneNow(level);
        Step();
        auto* pause = engine().FindObjectOfType<Paused>();
        // These two checks are ASSERTs because the lines below dereference guiController and
        // menuPause.
        ASSERT_TRUE(pause && pause->guiController) << level;
        ASSERT_TRUE(pause->guiController->menuPause) << level;
        EXPECT_NE(pause->guiController->menuPause->transform().Find("ResumeBtn"), nullptr) << level;
        EXPECT_NE(pause->guiController->menuPause->transform().Find("MenuBtn"), nullptr) << level;
        EXPECT_EQ(engine::Time::timeScale(), 1) << level << " starts unpaused";
    }
}

}  // namespace
