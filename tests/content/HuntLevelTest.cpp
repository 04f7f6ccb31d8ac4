// The hunting levels as the game builds them, headless: money from kills and money packs
// adding up to the stored balance on screen, each level's packs its own, a spawn point for
// every animal, every way of firing heard by the animals, and the map's car marker.
#include <gtest/gtest.h>

#include "GameSceneFixture.h"

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/animals/Animals.h"
#include "content/hunt/HuntLevels.h"
#include "content/markers/PickupZone.h"
#include "hunt/Enemy2.h"
#include "hunt/GameController3.h"
#include "hunt/MiniMap.h"
#include "hunt/SpawnPoints.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/packages/character/HitInfo.h"
#include "platform/packages/character/Rifle.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Text.h"
#include "progress/Utilities.h"

using namespace engine;

namespace {

// Gives the tests a scripted gamepad and shortcuts that trigger payments directly, without walking
// or shooting.
class HuntLevelTest : public content_test::GameSceneTest {
protected:
    HuntLevelTest() {
        // The input service takes ownership of the source; pad is a plain pointer to it and must
        // not be deleted here.
        pad = static_cast<ScriptedInputSource*>(
            &engine().GetService<Input>()->AddSource(std::make_unique<ScriptedInputSource>()));
    }

    // Loads the level and runs its first frame: the hunter stands on foot by his car.
    void Load(const std::string& scene) {
        engine().LoadSceneNow(scene);
        Step();
    }
    // Looks the controller up on each call, because every Load builds a new level; a reference
    // kept across a Load could point into the old one.
    GameController3& Controller() { return *GameController3::Instance; }
    // Packs are numbered from 1. Calling the pickup callback skips the walk, and Object fails the
    // test if the pack is gone.
    void TakePack(int n) {
        Object("MoneyPacks/MoneyPack" + std::to_string(n))
            .GetComponent<content::markers::PickupZone>()
            ->onPickup();
    }
    void CollectRabbit() { Controller().GetAnimal(Animal::rabbit, kRabbitAward, Object("Animals/rabbit 1")); }
    std::string MoneyOnScreen() { return Object("HUD/TopBar/MoneyText").GetComponent<Text>()->text; }

    static constexpr int kPack = 2500;
    inline static const int kRabbitAward = content::Species(Animal::rabbit).moneyAward;

    ScriptedInputSource* pad = nullptr;
};

// Plays several orders of payments on a stored balance of 1000 and compares screen and store after
// each one; two packs, for example, must end at 1000 + 2 * 2500 = 6000.
TEST_F(HuntLevelTest, KillsAndMoneyPacksAddUpToTheStoredBalanceShownOnScreen) {
    enum class Pay { Pack1, Pack2, Kill };
    struct Case {
        const char* what;
        std::vector<Pay> payments;
        int earned;
    };
    const Case cases[] = {
        {"pack then kill", {Pay::Pack1, Pay::Kill}, kPack + kRabbitAward},
        {"kill then pack", {Pay::Kill, Pay::Pack1}, kRabbitAward + kPack},
        {"two packs", {Pay::Pack1, Pay::Pack2}, 2 * kPack},
        {"kill, pack, kill", {Pay::Kill, Pay::Pack1, Pay::Kill}, 2 * kRabbitAward + kPack},
    };
    const int start = 1000;  // earned in an earlier run
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Also forgets the packs taken in the previous case, so that they lie in the level again.
        store->DeleteAll();
        store->SetInt("money", start);
        // The balance is stored with the MD5 sum of its decimal digits; setting the money directly
        // in the store means setting the sum as well.
        store->SetString(Utilities::moneyVerifyField(), Utilities::Md5Sum(std::to_string(start)));
        Load("hunt_forest");
        EXPECT_EQ(MoneyOnScreen(), std::to_string(start));
        for (Pay p : c.payments) {
            if (p == Pay::Kill)
                CollectRabbit();
            else
                TakePack(p == Pay::Pack1 ? 1 : 2);
            Step();
            EXPECT_EQ(MoneyOnScreen(), std::to_string(store->GetInt("money")))
                << "the screen shows what is stored";
        }
        EXPECT_EQ(store->GetInt("money"), start + c.earned);
        EXPECT_EQ(store->GetString(Utilities::moneyVerifyField()),
                  Utilities::Md5Sum(std::to_string(start + c.earned)));
    }
}

// Each digit stands for one pack, in order, and 0 marks a taken one: taking pack 1 of four gives
// 0111, taking pack 2 gives 1011.
TEST_F(HuntLevelTest, EachLevelKeepsItsOwnMoneyPacks) {
    Load("hunt_forest");
    TakePack(1);
    Step();
    EXPECT_EQ(store->GetString("moneyPack"), "0111") << "the first level keeps the key stored files hold";
    Load("hunt_savanna");
    EXPECT_NE(engine().Find("MoneyPacks/MoneyPack1"), nullptr) << "the savanna's first pack was never taken";
    TakePack(2);
    Step();
    EXPECT_EQ(store->GetString("moneyPack"), "0111");
    EXPECT_EQ(store->GetString("moneyPack_hunt_savanna"), "1011");
    EXPECT_EQ(store->GetInt("money"), 2 * kPack);
    Load("hunt_forest");
    EXPECT_EQ(engine().Find("MoneyPacks/MoneyPack1"), nullptr);
    EXPECT_NE(engine().Find("MoneyPacks/MoneyPack2"), nullptr);
}

TEST_F(HuntLevelTest, EveryHuntingLevelHasASpawnPointForEveryAnimalOnEverySeed) {
    int levels = 0;
    for (const std::string& scene : engine().SceneNames())
        for (uint64_t seed = 1; seed <= 6; ++seed) {
            engine().random().Seed(seed);
            Load(scene);
            auto* spawner = engine().FindObjectOfType<SpawnPoints>();
            // The break leaves only the seed loop, so one load is enough to pass over a scene and
            // go on to the next.
            if (!spawner) break;  // not a hunting level
            SCOPED_TRACE(scene + " seed " + std::to_string(seed));
            // Counts a level once, at its first seed, as the comparison adds 1 or 0.
            levels += seed == 1;
            EXPECT_GE(spawner->spawnPoints.size(), spawner->animalList.size());
            EXPECT_GE(spawner->animalList.size(), 15u) << "the level keeps its herds";
            EXPECT_FALSE(log().Contains("left out"));
        }
    EXPECT_EQ(levels, 3);  // the forest, the savanna and the older reserve
}

// Two species with two animals each ask for four places; with none to give, all four must be left
// out and reported.
TEST_F(HuntLevelTest, AWorldWithoutSpawnPointsHoldsNoAnimalsAndStillBuilds) {
    engine().RegisterScene("bare", [](Scene& scene) {
        content::BuildHuntLevel(scene, {"bare",
                                        {Animal::rabbit, Animal::fox},
                                        2,
                                        [](Scene& s) {
                                            content::WorldLayout w = content::BuildForestWorld(s);
                                            w.animalSpawns.clear();
                                            return w;
                                        },
                                        "moneyPack_bare"});
    });
    Load("bare");
    GameObject& animals = Object("Animals");
    EXPECT_EQ(animals.transform().childCount(), 0);
    EXPECT_TRUE(log().Contains("bare: 0 animal spawn points for 4 animals; 4 left out"));
    Step(5);
}

// Each case starts from a fresh level, so the shot count and the fox's panic can be put down to
// its own way of firing.
TEST_F(HuntLevelTest, EveryWayOfFiringIsHeardAndFrightensTheAnimalsNearby) {
    struct Case {
        const char* what;
        std::function<void()> fire;
    };
    const Case cases[] = {
        {"the Fire button", [this] { EXPECT_TRUE(hooks.click(Object("HUD/FpsGui/FireBtn"))); }},
        {"the pad's trigger", [this] { pad->PressPadButton("right trigger"); }},
        {"the \"Fire\" message", [this] { Controller().Player()->SendMessage("Fire"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Load("hunt_forest");
        GameObject& hunter = *Controller().Player();
        Controller().playerFpsGui->SetActive(true);  // the on-foot display, as once he walks
        StepSeconds(0.6f);                           // the rifle is raised; boarding is still to come
        ASSERT_TRUE(hunter.activeSelf());
        // A fox behind the hunter: out of the bullet's way, within a shot's hearing.
        GameObject& fox = Object("Animals/fox 1");
        fox.transform().SetPosition(hunter.transform().position() - hunter.transform().forward() * 50);
        auto* brain = fox.GetComponent<Enemy2>();
        ASSERT_NE(brain, nullptr);
        // Proves the fox calm beforehand; otherwise the panic checked below might not come from
        // the shot.
        ASSERT_FALSE(brain->panic);
        c.fire();
        Step(2);
        // The pad outlives the level, so a trigger left pressed would carry over into the next
        // case.
        pad->ReleasePadButton("right trigger");
        EXPECT_EQ(hunter.GetComponent<Rifle>()->shotsFired, 1);
        EXPECT_TRUE(hunter.GetComponent<AudioSource>()->isPlaying()) << "the shot is heard";
        EXPECT_TRUE(brain->panic) << "the fox bolts";
    }
}

TEST_F(HuntLevelTest, TheMapShowsTheCarWhereItStandsBeforeTheFirstDrive) {
    for (const char* scene : {"hunt_forest", "hunt_savanna"}) {
        SCOPED_TRACE(scene);
        Load(scene);
        StepSeconds(0.5f);  // on foot by the car, before boarding
        ASSERT_FALSE(Controller().PlayerInCar());
        const Vector3 marker = Controller().miniMap->playerCarIndicatorTransformNear->position();
        const Vector3 car = Controller().Vehicle()->transform().position();
        EXPECT_NEAR(marker.x, car.x, 0.5f);
        EXPECT_NEAR(marker.z, car.z, 0.5f);
        EXPECT_FLOAT_EQ(marker.y, MiniMap::kMarkerHeight);
    }
}

// The steepest bare ground of a level a car fits on (nothing but the ground under its four
// corners): a script cannot find it, so the test looks for it and parks the car there.
struct Slope {
    Vector3 at;
    Vector3 downhill;
    // Height gained per unit of ground distance; 0 means that no place was found.
    float grade = 0;
};

// Casts a ray from height 500 down to -500 and gives a height only if the first thing hit is the
// terrain; another object in the way, or no hit, gives nothing.
std::optional<float> GroundAt(float x, float z) {
    RaycastHit hit;
    if (!Physics::Raycast({x, 500, z}, Vector3::down(), hit, 1000, Physics::AllLayers)) return std::nullopt;
    if (!hit.collider || hit.collider->name() != "Terrain") return std::nullopt;
    return hit.point.y;
}

// The tangent of about 40 degrees, as a grade is rise over run.
constexpr float kClimbable = 0.84f;

// Searches a grid with steps of 5, keeping 60 away from the edges. The slope at a point comes from
// two height differences, each across 5 units: 12 in the east and 10 in the west give a grade of
// 0.4 along x.
Slope Steepest(float size) {
    Slope best;
    for (float x = 60; x < size - 60; x += 5)
        for (float z = 60; z < size - 60; z += 5) {
            auto e = GroundAt(x + 2.5f, z), w = GroundAt(x - 2.5f, z);
            auto n = GroundAt(x, z + 2.5f), s = GroundAt(x, z - 2.5f), c = GroundAt(x, z);
            if (!e || !w || !n || !s || !c) continue;
            Vector3 rise((*e - *w) / 5, 0, (*n - *s) / 5);
            // Rock faces steeper than a 4x4 climbs (about 40 degrees) are no place to park.
            if (rise.magnitude() <= best.grade || rise.magnitude() > kClimbable) continue;
            // Flat ground does not get here, as a rise of 0 fails to exceed the starting grade of
            // 0, so normalizing has a length to divide by.
            best = {{x, *c, z}, (rise * -1).normalized(), rise.magnitude()};
        }
    return best;
}

TEST_F(HuntLevelTest, AParkedCarHoldsOnTheSteepestSlopeOfTheLevel) {
    for (const char* scene : {"hunt_forest", "hunt_savanna"}) {
        SCOPED_TRACE(scene);
        Load(scene);
        StepSeconds(0.5f);
        const Slope slope = Steepest(1000);
        ASSERT_GT(slope.grade, 0.1f);
        GameObject& car = *Controller().Vehicle();
        // Nose down the hill, the way it would roll.
        const float yaw = std::atan2(slope.downhill.x, slope.downhill.z) * 57.2958f;
        // Downhill along x gives a yaw of 90 degrees, since heading 0 looks along z; the car
        // starts 0.8 above the ground point and drops onto its wheels.
        car.transform().SetPositionAndRotation(slope.at + Vector3(0, 0.8f, 0), Quaternion::Euler(0, yaw, 0));
        StepSeconds(8);  // comes to rest on its springs
        const Vector3 parked = car.transform().position();
        // A minute is long enough to show a slow creep: even 0.002 units per second would add up
        // to 0.12 and fail.
        StepSeconds(60);
        // The car's up axis leans less than 60 degrees from the vertical, so it has not rolled
        // over.
        EXPECT_TRUE(car.transform().up().y > 0.5f);
        EXPECT_LT((car.transform().position() - parked).magnitude(), 0.1f)
            << "a grade of " << slope.grade << " at " << slope.at.x << ", " << slope.at.z;
    }
}

}  // namespace
