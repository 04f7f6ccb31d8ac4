// The older reserve as the game builds it, headless: a collected animal pays through the
// older controller, its money box shows the stored balance with a gold flash, and the
// animal comes back far from the hunter; an animal's strike ends the hunt.
#include <gtest/gtest.h>

#include "GameSceneFixture.h"

#include <memory>
#include <string>

#include "content/animals/Animals.h"
#include "hunt/AnimalStrike.h"
#include "hunt/EnemyBase.h"
#include "hunt/EnemyIcon.h"
#include "hunt/GameController2.h"
#include "hunt/MiniMap.h"
#include "hunt/Stats.h"
#include "platform/packages/character/HitInfo.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using namespace engine;

namespace {

using ClassicLevelTest = content_test::GameSceneTest;

// Follows one kill from the hit to the animal's return; the store starts empty, so the award is
// also the whole balance.
TEST_F(ClassicLevelTest, ACollectedAnimalPaysThroughTheOlderControllerAndComesBackFarAway) {
    engine().LoadSceneNow("hunt_classic");
    Step();
    ASSERT_TRUE(GameController2::Instance);
    GameObject& hunter = Object("Hunter");
    ASSERT_TRUE(hunter.activeSelf()) << "on foot for the first second";
    GameObject& rabbit = Object("Animals/rabbit 1");
    const Text& money = *Object("HUD/MoneyBox/MoneyText").GetComponent<Text>();
    // Kept so that the flash can be checked as a change and a return, without naming either
    // colour.
    const Color before = money.color;

    rabbit.SendMessage("OnHit", HitInfo{1000});
    Step();
    Collider* walker = hunter.GetComponentInChildren<Collider>();
    ASSERT_NE(walker, nullptr);
    // Calling the trigger handler directly replaces the walk to the corpse, so no physics contact
    // has to happen first.
    rabbit.GetComponent<EnemyBase>()->OnTriggerEnter(*walker);  // he reaches the corpse
    ASSERT_FALSE(rabbit.activeSelf()) << "the hunter collected it";

    // Read from the species table, so the expected sums follow a change of the award.
    const int award = content::Species(Animal::rabbit).moneyAward;
    EXPECT_EQ(store->GetInt("money"), award);
    EXPECT_EQ(money.text, std::to_string(award));
    EXPECT_NE(money.color, before) << "the money flashes";
    const Transform& messages = Object("HUD/Messages").transform();
    // Asserted before GetChild(0) is used; exactly one message also shows that the kill was not
    // announced twice.
    ASSERT_EQ(messages.childCount(), 1);
    EXPECT_EQ(messages.GetChild(0)->gameObject().GetComponentInChildren<Text>()->text,
              "+" + std::to_string(award));
    // Long enough for the flash to end, but short of the five seconds until the animal returns.
    StepSeconds(1.2f);
    EXPECT_EQ(money.color, before);
    // The kill counts in the statistics table as in the other levels.
    const Stats& stats = *GameController2::Instance->GetComponent<Stats>();
    // An empty table would make the index 0 below invalid, so the test stops here.
    ASSERT_FALSE(stats.animalEntity.empty());
    EXPECT_EQ(stats.animalEntity[0].animalType, Animal::rabbit);
    EXPECT_EQ(stats.animalEntity[0].animalKillCount, 1);
    EXPECT_EQ(stats.animalEntity[0].animalKillCountText, "1");

    // With the 1.2 seconds above, more than 6 seconds have passed since the collection, which
    // leaves a margin over the five.
    StepSeconds(5);
    ASSERT_TRUE(rabbit.activeSelf()) << "back after five seconds";
    EXPECT_GT(Vector3::Distance(rabbit.transform().position(), hunter.transform().position()), 50);
}

// Strikes are sent as messages, so no animal has to reach the hunter, and the time of the ending
// is checked from both sides.
TEST_F(ClassicLevelTest, AStrikeShowsTheClawAndEndsTheHuntWithTheGameOverScreen) {
    engine().LoadSceneNow("hunt_classic");
    Step();
    GameController2& level = *GameController2::Instance;
    GameObject& hunter = Object("Hunter");
    GameObject& lion = Object("Animals/lion 1");
    ASSERT_NE(lion.GetComponent<AnimalStrike>(), nullptr);
    // Compares addresses: it must be this very hunter object.
    EXPECT_EQ(lion.GetComponent<AnimalStrike>()->player.get(), &hunter) << "it knows whom to go for";

    lion.SendMessage("CloserAttack", 3.0f);
    ASSERT_TRUE(level.damagedGui);
    EXPECT_TRUE(level.damagedGui->activeInHierarchy()) << "the claw marks";
    EXPECT_FALSE(level.gameOverGui->activeSelf());
    StepSeconds(1);
    Object("Animals/bear 1").SendMessage("CloserAttack", 3.0f);  // a second one starts no second ending
    // Now 1.9 seconds after the first strike. Had the second one, sent at 1 second, restarted a
    // countdown of 2.1, the ending would come at 3.1 and the checks at 2.2 would fail.
    StepSeconds(0.9f);
    EXPECT_FALSE(level.gameOverGui->activeSelf()) << "2.1 s after the first strike, not before";
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    StepSeconds(0.3f);
    // activeInHierarchy also needs the parents to be active, so it proves more than activeSelf,
    // which reads only the object's own switch.
    EXPECT_TRUE(level.gameOverGui->activeInHierarchy());
    ASSERT_TRUE(level.statisticPanel);
    EXPECT_TRUE(level.statisticPanel->activeInHierarchy()) << "the hunt's statistics over the game over";
    EXPECT_FALSE(level.backStatsBtn->activeSelf()) << "with no way back into a finished hunt";
    EXPECT_FALSE(level.playerFpsGui->activeSelf()) << "the playing display is away under it";
    EXPECT_FALSE(level.damagedGui->activeSelf());
    EXPECT_FLOAT_EQ(Time::timeScale(), 0) << "the hunt stands still";

    // The way back to the menu starts it running again.
    ASSERT_TRUE(Object("HUD/GameOverGui/MenuBtn").GetComponent<Button>()->Click());
    // Gives the scene change two frames to take place before the active scene is read.
    Step(2);
    EXPECT_EQ(engine().activeScene().name(), "menu");
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
}

// Checks the map's links while the hunter is on foot, then lets the boarding run and checks that
// the map has switched to the car.
TEST_F(ClassicLevelTest, TheMinimapFollowsTheHunterAndTheCarThroughTheOlderController) {
    engine().LoadSceneNow("hunt_classic");
    Step(2);
    GameController2& level = *GameController2::Instance;
    const MiniMap& map = *engine().Find("MiniMap")->GetComponent<MiniMap>();
    EXPECT_EQ(map.playerFpsTransform.get(), &level.playerFirstPerson->transform());
    ASSERT_TRUE(level.playerCar);
    EXPECT_EQ(map.playerCarTransform.get(), &level.playerCar->transform());
    EXPECT_FALSE(map.PlayerInCar());
    EXPECT_EQ(Object("Animals/lion 1").GetComponent<EnemyIcon>()->miniMap.get(), &map);
    EXPECT_NE(level.playerFpsGui->transform().Find("MiniMapRim"), nullptr) << "on the foot display";

    StepSeconds(6);  // boarded at one second, seated a few later
    ASSERT_TRUE(level.playerInCar);
    EXPECT_TRUE(map.PlayerInCar()) << "the map turns with the car";
    EXPECT_TRUE(Object("HUD/Buttons/CarGui/MiniMapRim").activeInHierarchy());
}

}  // namespace
