// The garage scene in a headless run: each station's button glides to its view and opens
// its page, the back key returns to the overview, and Hunt loads the forest.
#include <gtest/gtest.h>

#include "GameSceneFixture.h"

#include "garage/GarageController2.h"
#include "platform/runner/ScriptPlayer.h"
#include "platform/ui/Button.h"

using namespace engine;

namespace {

// Starts each test after the garage's opening glide, and offers clicks and page checks by object
// path.
class GarageSceneTest : public content_test::GameSceneTest {
protected:
    GarageSceneTest() {
        engine().LoadSceneNow("garage");
        StepSeconds(6);  // the opening glide from the far view
    }
    // Returns nothing because the ASSERT macros need a void function; a failed one ends only this
    // helper, not the calling test.
    void Click(const char* path) {
        GameObject* o = engine().Find(path);
        ASSERT_NE(o, nullptr) << path;
        ASSERT_TRUE(o->GetComponent<Button>()->Click()) << path;
    }
    // Gives the first letters of the pages that Find returns, which differ from page to page: "M"
    // for the main page alone, an empty string for none.
    std::string OpenPages() {
        std::string s;
        for (const char* page : {"MainPage", "CarPage", "PersonPage", "WeaponPage"})
            if (engine().Find(std::string("GarageHud/") + page)) s += page[0];
        return s;
    }
};

// Each round must end on the main page, since the next station's button lies on it.
TEST_F(GarageSceneTest, EachStationOpensItsPageOnArrivalAndTheBackKeyReturns) {
    EXPECT_EQ(OpenPages(), "M");
    const struct {
        const char* button;
        const char* page;
        GarageController2::State state;
    } stations[] = {{"GarageHud/MainPage/CarsBtn", "C", GarageController2::State::Car},
                    {"GarageHud/MainPage/HunterBtn", "P", GarageController2::State::Person},
                    {"GarageHud/MainPage/WeaponsBtn", "W", GarageController2::State::Weapon}};
    ScriptHooks hooks = platform.Hooks();
    for (const auto& st : stations) {
        SCOPED_TRACE(st.button);
        Click(st.button);
        EXPECT_EQ(OpenPages(), "") << "no page while the camera glides";
        StepSeconds(6);
        EXPECT_EQ(OpenPages(), st.page);
        EXPECT_EQ(GarageController2::Instance->CurrentState(), st.state);
        hooks.key("escape");
        StepSeconds(6);
        EXPECT_EQ(OpenPages(), "M");
    }
}

TEST_F(GarageSceneTest, HuntGoesThroughTheLevelPreviewAndMenuBackToTheMenu) {
    Click("GarageHud/MainPage/HuntBtn");
    Step(2);
    EXPECT_EQ(engine().activeScene().name(), "preview");
    // The first click has left the garage, so it is loaded again for the second way out.
    engine().LoadSceneNow("garage");
    Click("GarageHud/MenuBar/MenuBtn");
    Step(2);
    EXPECT_EQ(engine().activeScene().name(), "menu");
}

}  // namespace
