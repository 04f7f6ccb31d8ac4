// The older reserve as the game builds it, headless: a collected animal pays through the
// older controller, its money box shows the stored balance with a gold flash, and the
// animal comes back far from the hunter.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/Scenes.h"
#include "content/animals/Animals.h"
#include "hunt/EnemyBase.h"
#include "hunt/GameController2.h"
#include "platform/packages/character/HitInfo.h"
#include "platform/physics/Collider.h"
#include "platform/runner/HeadlessPlatform.h"
#include "platform/system/PrefStore.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class ClassicLevelTest : public testing_support::EngineTest {
protected:
    ClassicLevelTest()
        : platform([] {
              Options o;
              o.headless = true;
              return o;
          }()) {
        platform.AddServices(engine());
        store = &engine().AddService(PrefStore::OpenInMemory());
        content::RegisterScenes(engine());
    }
    GameObject& Object(const std::string& path) {
        GameObject* o = engine().Find(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }

    HeadlessPlatform platform;
    PrefStore* store = nullptr;
};

TEST_F(ClassicLevelTest, ACollectedAnimalPaysThroughTheOlderControllerAndComesBackFarAway) {
    engine().LoadSceneNow("hunt_classic");
    Step();
    ASSERT_TRUE(GameController2::Instance);
    GameObject& hunter = Object("Hunter");
    ASSERT_TRUE(hunter.activeSelf()) << "on foot for the first second";
    GameObject& rabbit = Object("Animals/rabbit 1");
    const Text& money = *Object("HUD/MoneyBox/MoneyText").GetComponent<Text>();
    const Color before = money.color;

    rabbit.SendMessage("OnHit", HitInfo{1000});
    Step();
    Collider* walker = hunter.GetComponentInChildren<Collider>();
    ASSERT_NE(walker, nullptr);
    rabbit.GetComponent<EnemyBase>()->OnTriggerEnter(*walker);  // he reaches the corpse
    ASSERT_FALSE(rabbit.activeSelf()) << "the hunter collected it";

    const int award = content::Species(Animal::rabbit).moneyAward;
    EXPECT_EQ(store->GetInt("money"), award);
    EXPECT_EQ(money.text, std::to_string(award));
    EXPECT_NE(money.color, before) << "the money flashes";
    const Transform& messages = Object("HUD/Messages").transform();
    ASSERT_EQ(messages.childCount(), 1);
    EXPECT_EQ(messages.GetChild(0)->gameObject().GetComponentInChildren<Text>()->text,
              "+" + std::to_string(award));
    StepSeconds(1.2f);
    EXPECT_EQ(money.color, before);

    StepSeconds(5);
    ASSERT_TRUE(rabbit.activeSelf()) << "back after five seconds";
    EXPECT_GT(Vector3::Distance(rabbit.transform().position(), hunter.transform().position()), 50);
}

}  // namespace
