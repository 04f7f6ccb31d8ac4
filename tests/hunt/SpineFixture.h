// A small hunting level without animals: the controller with its wallet, the walker, the
// driver figure, one car on a flat floor, and plain objects for the displays.
#pragma once

#include <cmath>
#include <memory>

#include "LevelStage.h"
#include "content/characters/DriverFigure.h"
#include "content/vehicles/Cars.h"
#include "hunt/CarComponents.h"
#include "hunt/GameController3.h"
#include "hunt/Passenger.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/packages/vehicle/DriveController.h"
#include "platform/packages/vehicle/VehicleCamera.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/system/PrefStore.h"
#include "platform/ui/Text.h"
#include "progress/PlayerMoney2.h"
#include "support/EngineFixture.h"
#include "support/Recorder.h"

namespace spine_test {

using namespace engine;

// The fixture sets up a playable level in code and gives tests the means to run it in fixed steps
// of 0.02 seconds. The constructor registers the services, and a test then calls BuildLevel once
// before it uses the controller, wallet, car or driver, which are null or unreachable until then.
// Seconds runs for a set time, while Until runs until a condition holds.
class SpineTest : public testing_support::EngineTest {
protected:
    static constexpr float kStep = 0.02f;

    SpineTest() {
        engine().AddService(PrefStore::OpenInMemory());
        auto& in = engine().AddService(std::make_unique<Input>());
        // The input service owns the source. The raw pointer is kept so that tests can feed it.
        input = static_cast<ScriptedInputSource*>(&in.AddSource(std::make_unique<ScriptedInputSource>()));
        // Instance is static and outlives a test, so it is cleared here and in the destructor to
        // keep one test's controller from reaching the next.
        GameController3::Instance.reset();
    }
    ~SpineTest() override { GameController3::Instance.reset(); }

    GameObject& Plain(const std::string& name, bool active = true) {
        GameObject& o = Create(name);
        o.SetActive(active);
        return o;
    }

    // Builds the level as a scene builder would, then runs its first frame.
    void BuildLevel(bool withCar = true) {
        engine().Build([&] {
            GameObject& gc = Create("GameController");
            controller = &gc.AddComponent<GameController3>();
            wallet = &gc.AddComponent<PlayerMoney2>();
            // This must come before the lines below, which use playerCarGui without setting it.
            hunt_test::AuthorLevelStage(*controller);

            GameObject& hunter = Create("Hunter");
            hunter.tag = "PlayerFPS";
            hunter.transform().SetPosition({-10, 0, 0});
            auto& rb = hunter.AddComponent<Rigidbody>();
            rb.isKinematic = true;
            auto& capsule = hunter.AddComponent<CapsuleCollider>();
            // Half of the 1.8 height puts the capsule's lower end at the hunter's origin, so a
            // position on the floor means standing on it.
            capsule.center = {0, 0.9f, 0};
            capsule.height = 1.8f;
            capsule.radius = 0.35f;

            auto& c = *controller;
            c.playerPerson = &hunter;
            c.damagedGui = &Plain("DamagedGui", false);
            c.gameOverGui = &Plain("GameOverGui", false);
            c.statisticPanel = &Plain("StatisticPanel", false);
            c.backStatsBtn = &Plain("BackStatsBtn");
            c.floatingMessages = {"FloatingMessage",
                                  [](GameObject& root) { root.AddComponent<Text>().text = "template"; }};
            carGuiEnables = std::make_shared<testing_support::Journal>();
            auto& spy = c.playerCarGui->AddComponent<testing_support::Recorder>();
            spy.journal = carGuiEnables;

            if (withCar) {
                GameObject& carObject =
                    Instantiate(content::CarTemplate(content::CarLooks()[0]), {0, 0.3f, 0});
                car = carObject.GetComponent<DriveController>();
                c.SetVehicle(&carObject);  // what the vehicle spawn point does
            }
        });
    }

    Passenger& Driver() { return *controller->playerDummyDriver->GetComponent<Passenger>(); }
    // It reads through car, so it may be used only after BuildLevel with a car.
    float DoorYaw() {
        auto* anchors = car->GetComponent<CarComponents>();
        return anchors->door->localEulerAngles().y;
    }
    int CarGuiEnables() const {
        return static_cast<int>(std::count(carGuiEnables->begin(), carGuiEnables->end(), "r.OnEnable"));
    }

    // Rounding matters because the division may land just under a whole number: 1.1 / 0.02 must
    // give 55 frames, not 54.
    void Seconds(float s) { Step(int(std::lround(s / kStep)), kStep); }
    // The condition is tested before each step, so one that already holds returns 0 and runs no
    // frame. Otherwise the result is the simulated time spent. The small margin absorbs rounding
    // in the repeated additions of 0.02.
    template <class Done>
    float Until(float limit, Done done) {
        float t = 0;
        while (t < limit - 1e-4f && !done()) {
            Step(1, kStep);
            t += kStep;
        }
        return t;
    }

    ScriptedInputSource* input = nullptr;
    GameController3* controller = nullptr;
    PlayerMoney2* wallet = nullptr;
    DriveController* car = nullptr;
    std::shared_ptr<testing_support::Journal> carGuiEnables;
};

}  // namespace spine_test
