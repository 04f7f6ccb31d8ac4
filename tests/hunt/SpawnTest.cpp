// The spawner and the car's spawn point: the start-up scatter, the farthest point, the
// return of collected animals, and the car chosen in the garage.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>

#include "HuntLevel.h"
#include "garage/SelectedObjectIndex.h"
#include "hunt/AnimalStrike.h"
#include "hunt/SpawnPoint.h"
#include "platform/packages/character/HitInfo.h"
#include "platform/physics/SphereCollider.h"

namespace {

using engine::Vector3;
using hunt_test::HuntLevel;

// These tests author a level with known points and animals, let the spawner scatter them while
// BuildLevel runs, and compare the positions that result. Animals are added inside the BuildLevel
// callback because the scatter has already happened when it returns. The return tests hit an
// animal, touch it with the walker's collider and step time until it is active again at the point
// farthest from the walker. CarSpawnTest reuses the level for a table of garage choices, each of
// which must place one car and hand it to the controller.
class SpawnTest : public HuntLevel {
protected:
    // The trigger is called directly with the walker's collider, so collecting needs no physics
    // step and happens at the current time. A failed assertion here leaves only this helper, and
    // the calling test goes on.
    void Collect(EnemyBase& animal) {
        animal.OnHit(engine::HitInfo(100));
        animal.OnTriggerEnter(*walkerCollider);
        ASSERT_FALSE(animal.gameObject().activeSelf());
    }
    // std::set needs an ordering for its elements, and a tuple of the three coordinates supplies
    // one.
    static std::tuple<float, float, float> Key(const Vector3& v) { return {v.x, v.y, v.z}; }
};

TEST_F(SpawnTest, EveryActiveAnimalStartsOnItsOwnPoint) {
    const std::vector<Vector3> points = {{10, 0, 0}, {20, 0, 0}, {30, 0, 0}, {40, 0, 0}, {50, 0, 0}};
    std::vector<Enemy2*> animals;
    Enemy2* asleep = nullptr;
    BuildLevel(points, [&] {
        for (int i = 0; i < 3; ++i)
            animals.push_back(&AddAnimal<Enemy2>({-100.0f - 10 * i, 0, 0}));
        asleep = &AddAnimal<Enemy2>({-200, 0, 0});
        // Switched off before the scatter, this animal must be passed over: it keeps its place at
        // x = -200 and uses up no point.
        asleep->gameObject().SetActive(false);
    });
    std::set<std::tuple<float, float, float>> taken;
    for (Enemy2* a : animals) {
        const Vector3 at = a->transform().position();
        EXPECT_NE(std::find(points.begin(), points.end(), at), points.end());
        taken.insert(Key(at));
    }
    // Three different keys mean that no two animals share a point. Three of the five points are
    // used, which leaves two in spawnPointsTmp.
    EXPECT_EQ(taken.size(), 3u);
    EXPECT_EQ(spawn->animalList.size(), 3u);  // the inactive one is never listed
    EXPECT_TRUE(spawn->animalListTmp.empty());
    EXPECT_EQ(spawn->spawnPointsTmp.size(), 2u);
    EXPECT_EQ(asleep->transform().position(), Vector3(-200, 0, 0));
}

TEST_F(SpawnTest, NoDangerousAnimalStartsOrComesBackNearTheCarsStart) {
    // The first four points lie 10, 20, 30 and 40 from the origin, inside the radius of 80. The
    // other four lie about 180, 180, 108 and 300 away. Four bears therefore need all the far
    // points, and the four foxes must end up on the near ones whatever the random order.
    const std::vector<Vector3> points = {{10, 0, 0},     {20, 0, 0},      {0, 0, 30},    {-40, 0, 0},
                                         {150, 0, -100}, {-150, 0, -100}, {-90, 0, -60}, {0, 0, -300}};
    std::vector<Enemy2*> bears, foxes;
    BuildLevel(points, [&] {
        spawn->keepClearOf = {0, 0, 0};
        spawn->keepClearRadius = 80;
        for (int i = 0; i < 4; ++i) {
            bears.push_back(&AddAnimal<Enemy2>({-100.0f - 10 * i, 0, 0}, Animal::bear));
            bears.back()->gameObject().AddComponent<AnimalStrike>();
            foxes.push_back(&AddAnimal<Enemy2>({100.0f + 10 * i, 0, 0}));
        }
    });
    for (Enemy2* bear : bears)
        EXPECT_GE(bear->transform().position().magnitude(), 80) << "a bear by the car";
    for (Enemy2* fox : foxes)
        EXPECT_LT(fox->transform().position().magnitude(), 80);
    // Far off at the other end, the farthest point is by the car: a fox may come back there,
    // a bear comes back at the farthest point clear of it.
    PlaceWalker({0, 0, -300});
    // From z = -300 the point {0, 0, 30} is farthest at 330, and a fox may use it. It lies inside
    // the clear radius, so the bear gets the best of the rest: {-90, 0, -60} at about 256 beats
    // the two at 250.
    EXPECT_EQ(spawn->GetFarSpawnPoint(walker->transform(), foxes[0]->gameObject()), Vector3(0, 0, 30));
    EXPECT_EQ(spawn->GetFarSpawnPoint(walker->transform(), bears[0]->gameObject()), Vector3(-90, 0, -60));
}

TEST_F(SpawnTest, WhenPointsRunOutTheRestKeepTheirPlaces) {
    std::vector<Enemy2*> animals;
    BuildLevel({{10, 0, 0}}, [&] {
        animals.push_back(&AddAnimal<Enemy2>({-100, 0, 0}));
        animals.push_back(&AddAnimal<Enemy2>({-200, 0, 0}));
    });
    // Which animal gets the single point is left open, so the test adds up the two comparisons and
    // asks for exactly one. The other animal stays where it was authored.
    const int placed = (animals[0]->transform().position() == Vector3(10, 0, 0)) +
                       (animals[1]->transform().position() == Vector3(10, 0, 0));
    EXPECT_EQ(placed, 1);
}

TEST_F(SpawnTest, TheFarthestPointWinsAndTheFirstOfEquals) {
    // From the origin the distances are 10, 30, 30 and 10, so the tie goes to the earlier entry.
    // Seen from {0, 0, -30} they are 40, 0, about 42.4 and about 31.6, and the third point wins.
    BuildLevel({{0, 0, 10}, {0, 0, -30}, {30, 0, 0}, {-10, 0, 0}});
    engine::Transform& from = Create("From").transform();
    EXPECT_EQ(spawn->GetFarSpawnPoint(from), Vector3(0, 0, -30));  // first of the two at 30
    from.SetPosition({0, 0, -30});
    EXPECT_EQ(spawn->GetFarSpawnPoint(from), Vector3(30, 0, 0));
}

TEST_F(SpawnTest, WithNoPointsTheFarthestIsTheOrigin) {
    // An empty point list must give a default Vector3, so callers get a usable position without
    // checking first.
    BuildLevel();
    EXPECT_EQ(spawn->GetFarSpawnPoint(walker->transform()), Vector3());
}

TEST_F(SpawnTest, ACollectedAnimalReturnsFiveSecondsLaterAtTheFarthestPointFromTheWalker) {
    Enemy2* fox = nullptr;
    BuildLevel({{0, 0, 0}, {100, 0, 0}}, [&] {
        fox =
            &AddAnimal<Enemy2>({0, 0, 0}, Animal::fox, {content::AnimalClip::walk, content::AnimalClip::run});
    });
    fox->Authoring().hp = 250;  // authored tougher than the respawn's 100
    fox->OnHit(engine::HitInfo(250));
    // The tilt gives the return something to undo: the x and z angles must be back at zero
    // afterwards. The heading is not checked.
    fox->transform().SetRotation(engine::Quaternion::Euler(0, 30, 80));  // rolled over
    fox->OnTriggerEnter(*walkerCollider);
    const double collected = engine::Time::time();

    // From x = 90 the two points are 90 and 10 away, so the fox must come back at the origin.
    PlaceWalker({90, 0, 0});  // by the time it returns, the walker stands by the second point
    // At 0.02 seconds a frame this is 245 frames, and the next call adds the last five. The fox
    // must still be gone after the first part and back after the second, which pins the delay to
    // within about one frame.
    StepSeconds(4.9f, 0.02f);
    EXPECT_FALSE(fox->gameObject().activeSelf());
    StepSeconds(0.1f, 0.02f);
    ASSERT_TRUE(fox->gameObject().activeSelf());
    EXPECT_NEAR(engine::Time::time() - collected, 5.0, 0.021);

    EXPECT_EQ(fox->transform().position(), Vector3(0, 0, 0));
    EXPECT_FLOAT_EQ(fox->Authoring().hp, 100);
    EXPECT_FALSE(fox->getAnimal);
    EXPECT_NEAR(fox->transform().eulerAngles().x, 0, 1e-3f);
    EXPECT_NEAR(fox->transform().eulerAngles().z, 0, 1e-3f);
    auto* body = fox->GetComponent<engine::Rigidbody>();
    EXPECT_FLOAT_EQ(body->drag, 1);
    EXPECT_EQ(body->constraints, engine::Rigidbody::FreezeRotationX | engine::Rigidbody::FreezeRotationZ);
    EXPECT_TRUE(fox->anim->isPlaying());
    const std::string& clip = fox->anim->currentClip();
    EXPECT_TRUE(clip == content::AnimalClip::walk || clip == content::AnimalClip::run) << clip;
    EXPECT_EQ(fox->GetComponent<engine::SphereCollider>(), nullptr);  // the pickup sphere went
}

TEST_F(SpawnTest, TwoCollectedASecondApartReturnASecondApartAtTheSamePoint) {
    Enemy2 *first = nullptr, *second = nullptr;
    BuildLevel({{10, 0, 0}, {-60, 0, 0}, {20, 0, 0}}, [&] {
        first = &AddAnimal<Enemy2>({0, 0, 0});
        second = &AddAnimal<Enemy2>({5, 0, 0});
    });
    // From the origin the points are 10, 60 and 20 away, so {-60, 0, 0} is the farthest for both
    // animals. The first one's return does not reserve it.
    PlaceWalker({0, 0, 0});
    Collect(*first);
    StepSeconds(1, 0.02f);
    Collect(*second);
    // Now 5 seconds have passed for the first animal but only 4 for the second, so just one is
    // back. Each has its own countdown, and collecting the second does not restart the first.
    StepSeconds(4, 0.02f);
    EXPECT_TRUE(first->gameObject().activeSelf());
    EXPECT_FALSE(second->gameObject().activeSelf());
    StepSeconds(1, 0.02f);
    EXPECT_TRUE(second->gameObject().activeSelf());
    EXPECT_EQ(first->transform().position(), Vector3(-60, 0, 0));
    EXPECT_EQ(second->transform().position(), Vector3(-60, 0, 0));
}

// The car spawn point reads the garage's choice; testIndex tries another car without
// touching it, and an index the list does not have falls back to the record's default.
constexpr int kNothing = -1000;

// A row gives the inputs, then the index of the car that must be placed and the number of warnings
// expected. A testIndex of -1 leaves the decision to the saved choice.
struct CarCase {
    const char* what;
    int testIndex;
    int stored;  // kNothing: no saved choice
    int defaultValue;
    int placed;
    int warnings;
};

class CarSpawnTest : public SpawnTest, public ::testing::WithParamInterface<CarCase> {};

TEST_P(CarSpawnTest, PlacesTheChosenCar) {
    const CarCase& c = GetParam();
    // The choice is saved before the spawn point exists, so it is there when the point reads it.
    // For kNothing the key is never created, which the HasKey check at the end relies on.
    if (c.stored != kNothing) store->SetInt("SelectedCarIndex", c.stored);
    BuildLevel();
    SpawnPoint* point = nullptr;
    engine().Build([&] {
        engine::GameObject& o = Create("CarSpawn");
        o.transform().SetPositionAndRotation({5, 1, 7}, engine::Quaternion::Euler(0, 90, 0));
        o.AddComponent<SelectedObjectIndex>().defaultValue = c.defaultValue;
        point = &o.AddComponent<SpawnPoint>();
        point->testIndex = c.testIndex;
        // Three cars make 0 to 2 the valid indices, so the 7, -3 and 5 in the table all miss the
        // list.
        for (int i = 0; i < 3; ++i)
            point->cars.push_back(
                {"Car" + std::to_string(i), [](engine::GameObject& car) { car.tag = "Player"; }});
    });
    Step();
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(point->car);
    EXPECT_EQ(point->car->name, "Car" + std::to_string(c.placed));
    EXPECT_EQ(controller->Vehicle(), point->car.get());
    EXPECT_EQ(point->car->transform().position(), Vector3(5, 1, 7));
    EXPECT_TRUE(point->car->activeInHierarchy());
    int warnings = 0;
    // The comparison adds 1 for each warning. It counts the whole log of the test, level building
    // included, so an unrelated warning would also fail the row.
    for (const auto& line : log().Lines())
        warnings += line.level == engine::LogLevel::Warning;
    EXPECT_EQ(warnings, c.warnings);
    // Placing never writes the choice.
    EXPECT_EQ(store->HasKey("SelectedCarIndex"), c.stored != kNothing);
    if (c.stored != kNothing) {
        EXPECT_EQ(store->GetInt("SelectedCarIndex"), c.stored);
    }
}

// A bad saved index falls back to the default: 7 gives car 0 and -3 gives car 2. A bad testIndex
// falls back to the saved choice first, so the last row places car 1 although the default is 0.
// Each of these costs one warning.
INSTANTIATE_TEST_SUITE_P(Choices, CarSpawnTest,
                         ::testing::Values(CarCase{"the saved choice", -1, 1, 0, 1, 0},
                                           CarCase{"testIndex 2 over a saved 0", 2, 0, 0, 2, 0},
                                           CarCase{"nothing saved: the default", -1, kNothing, 1, 1, 0},
                                           CarCase{"a saved index past the list", -1, 7, 0, 0, 1},
                                           CarCase{"a negative saved index", -1, -3, 2, 2, 1},
                                           CarCase{"a testIndex past the list", 5, 1, 0, 1, 1}));

}  // namespace
