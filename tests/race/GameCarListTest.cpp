// The chosen car on the race's start.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/system/PrefStore.h"
#include "race/GameCarList.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;

// Builds a small level around a stored car choice and checks which car stays on and where it
// stands. The store is registered as a service in the constructor, so the choice can be written
// before BuildLevel creates the component that depends on it.
class GameCarListTest : public testing_support::EngineTest {
protected:
    GameCarListTest() : store(engine().AddService(engine::PrefStore::OpenInMemory())) {}

    // Four cars at the origin, a start point at (10, 0, 5) turned 90 degrees.
    void BuildLevel(bool carsOn = true, bool withStart = true) {
        engine().Build([&] {
            if (withStart) {
                GameObject& start = Create("StartPoint");
                start.transform().SetPosition({10, 0, 5});
                start.transform().SetEulerAngles({0, 90, 0});
            }
            GameObject& list = Create("Cars");
            for (int i = 0; i < 4; ++i) {
                GameObject& car = Create("Car " + std::to_string(i), &list.transform());
                car.SetActive(carsOn);
                cars.push_back(&car);
            }
            // Added last, when the four cars are already children of the list.
            list.AddComponent<GameCarList>();
        });
    }
    std::vector<bool> Active() const {
        std::vector<bool> on;
        for (auto* c : cars)
            on.push_back(c->activeSelf());
        return on;
    }

    engine::PrefStore& store;
    std::vector<GameObject*> cars;
};

TEST_F(GameCarListTest, TheStoredChoiceIsKeptAndPlacedTheOthersSwitchedOff) {
    const struct {
        const char* why;
        int stored;  // -100: no key
        std::vector<bool> on;
        int placed;  // -1: none
    } cases[] = {
        {"no key: the first car", -100, {true, false, false, false}, 0},
        {"index 2 of four", 2, {false, false, true, false}, 2},
        {"a negative index: no car", -1, {false, false, false, false}, -1},
        {"past the list: no car", 4, {false, false, false, false}, -1},
    };
    // The cases share one store, so the one without a key has to run first: each later case writes
    // the key and nothing removes it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Drops the pointers to the previous level's cars, so that Active() returns four flags and
        // not eight.
        cars.clear();
        if (c.stored != -100) store.SetInt("SelectedCarIndex", c.stored);
        BuildLevel();
        EXPECT_EQ(Active(), c.on);
        for (int i = 0; i < 4; ++i) {
            // The start is at x = 10 and an unplaced car stays at x = 0, so 9 tells them apart.
            const bool atStart = cars[static_cast<size_t>(i)]->transform().position().x > 9;
            EXPECT_EQ(atStart, i == c.placed) << i;
        }
    }
}

// With no stored key the first car is the choice, yet being chosen does not switch on a car that
// was authored off. Each missing object is logged once and the level still builds.
TEST_F(GameCarListTest, CarsAuthoredOffStayOffAndAMissingStartOnlyCostsThePlacement) {
    BuildLevel(false, false);
    EXPECT_EQ(Active(), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(log().Count("SceneObject StartPoint not found. This is NO GOOD !"), 1);
    EXPECT_EQ(log().Count("SceneObject Multipurpose Camera Rig not found. This is NO GOOD !"), 1);
    EXPECT_EQ(cars[0]->transform().position().x, 0);
}

}  // namespace
