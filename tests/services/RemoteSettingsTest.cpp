#include <gtest/gtest.h>

#include "services/RemoteSettingsManager.h"
#include "support/EngineFixture.h"

namespace {

class RemoteSettingsTest : public testing_support::EngineTest {
protected:
    // The first scene, which holds the tuning values and may be loaded again later.
    void RegisterFirstScene(float delay) {
        engine().RegisterScene("Splash", [delay](engine::Scene& s) {
            s.CreateObject("RemoteSettings").AddComponent<RemoteSettingsManager>().showDialogRateUsDelay =
                delay;
        });
        engine().RegisterScene("Menu", [](engine::Scene& s) { s.CreateObject("Menu"); });
    }
};

TEST_F(RemoteSettingsTest, TheFirstOneLivesThroughSceneLoadsAndLaterCopiesGoAtOnce) {
    RegisterFirstScene(600);
    EXPECT_FALSE(RemoteSettingsManager::Instance);  // none from an earlier engine either
    engine().LoadSceneNow("Splash");
    RemoteSettingsManager* first = RemoteSettingsManager::Instance.get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->ratioAnimalMoneyReward, 3);

    engine().LoadSceneNow("Menu");
    EXPECT_EQ(RemoteSettingsManager::Instance.get(), first);
    EXPECT_NE(engine().Find("RemoteSettings"), nullptr);

    RegisterFirstScene(30);  // the scene again, authored differently: its copy must not win
    engine().LoadSceneNow("Splash");
    Step();
    EXPECT_EQ(RemoteSettingsManager::Instance.get(), first);
    EXPECT_EQ(first->showDialogRateUsDelay, 600);
    EXPECT_EQ(engine().FindObjectsOfType<RemoteSettingsManager>(true).size(), 1u);
}

}  // namespace
