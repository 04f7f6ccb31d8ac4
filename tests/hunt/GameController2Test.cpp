// The older level controller: the car it creates, the keys, the reward through the older
// wallet, and its display's money flash.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "LevelStage.h"
#include "content/characters/DriverFigure.h"
#include "content/vehicles/Cars.h"
#include "hunt/CarComponents.h"
#include "hunt/GUIController2.h"
#include "hunt/GameController2.h"
#include "hunt/Passenger.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/packages/vehicle/DriveController.h"
#include "platform/packages/vehicle/VehicleCamera.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/system/PrefStore.h"
#include "platform/ui/Text.h"
#include "progress/PlayerMoney.h"
#include "progress/PrefKeys.h"
#include "services/ServicesFixture.h"

namespace {

using namespace engine;

// Runs the older controller inside a level built by hand and checks what a player would notice:
// the car, the walker, the driver figure, the wallet and the money text. The constructor sets up
// the saved preferences and the scripted keys, and BuildLevel creates the controller and fills the
// other pointers, so those are null until it has run. Tests that need a driver call Seated next,
// because boarding takes many steps, and then send keys and step on until the controller has
// answered.
class GameController2Test : public services_test::ServicesTest {
protected:
    static constexpr float kStep = 0.02f;

    GameController2Test() {
        store = &engine().AddService(PrefStore::OpenInMemory());
        auto& in = engine().AddService(std::make_unique<Input>());
        input = static_cast<ScriptedInputSource*>(&in.AddSource(std::make_unique<ScriptedInputSource>()));
        // Instance is static and outlives a single test, so it is cleared here and again in the
        // destructor; otherwise a test could begin with the controller of the one before.
        GameController2::Instance.reset();
    }
    ~GameController2Test() override { GameController2::Instance.reset(); }

    GameObject& Plain(const std::string& name) { return Create(name); }

    // The level as a scene builder would author it, with two cars to choose from.
    void BuildLevel() {
        engine().Build([&] {
            GameObject& gc = Create("GameController");
            controller = &gc.AddComponent<GameController2>();
            wallet = &gc.AddComponent<PlayerMoney>();
            // Sound is switched on and a clip is in place, so the silence expected in the reward
            // test cannot come from a wallet that had nothing to play.
            wallet->withSound = true;
            coin = &gc.AddComponent<AudioSource>();
            coin->playOnAwake = false;
            coin->clip = AudioClip::FromSamples("coin", 22050, std::vector<int16_t>(22050, 1000));

            hunter = &Create("Hunter");
            hunter->tag = "PlayerFPS";
            hunter->AddComponent<Rigidbody>().isKinematic = true;
            hunter->AddComponent<CapsuleCollider>().center = {0, 0.9f, 0};
            GameObject& spawn = Plain("CarSpawnPoint");
            spawn.transform().SetPosition({0, 0.3f, 0});

            auto& c = *controller;
            c.playerCars = {content::CarTemplate(content::CarLooks()[0]),
                            content::CarTemplate(content::CarLooks()[1])};
            c.carSpawnPoint = &spawn.transform();
            c.playerFirstPerson = hunter;
            hunt_test::AuthorLevelStage(c);
            c.floatingMessages = {"FloatingMessage", [](GameObject& root) { root.AddComponent<Text>(); }};
        });
    }

    Passenger& Driver() { return *controller->playerDummyDriver->GetComponent<Passenger>(); }
    template <class Done>
    bool Until(float limit, Done done) {
        // The condition is checked before the first step, so one that already holds costs no time,
        // and once more after the loop, so the last step counts too. A limit of 0.1 allows about
        // five steps of 0.02 s.
        for (float t = 0; t < limit; t += kStep) {
            if (done()) return true;
            Step(1, kStep);
        }
        return done();
    }
    void Seated() {
        // A failed ASSERT leaves only this helper: the failure is recorded, but the calling test
        // runs on.
        ASSERT_TRUE(Until(30, [&] { return Driver().playerCarStatus == PlayerCarStatus::Sit; }));
    }
    void KeyUp(const char* key) {
        input->Tap(key);
        Step(2, kStep);
    }

    PrefStore* store = nullptr;
    ScriptedInputSource* input = nullptr;
    GameController2* controller = nullptr;
    PlayerMoney* wallet = nullptr;
    AudioSource* coin = nullptr;
    GameObject* hunter = nullptr;
};

TEST_F(GameController2Test, TheSavedCarIndexPicksTheCarAndAnyOtherGivesTheFirst) {
    struct Case {
        // The level has two cars, so only 0 and 1 are valid. 7 lies past the end and -1 before the
        // start, and both must fall back to car 0, as must a missing entry.
        int stored;  // -2: no entry at all
        int car;
    } cases[] = {{-2, 0}, {1, 1}, {0, 0}, {7, 0}, {-1, 0}};
    for (const Case& k : cases) {
        GameController2::Instance.reset();
        store->DeleteAll();
        // Must be written before BuildLevel, since the car has already been picked when that
        // returns.
        if (k.stored != -2) store->SetInt(PrefKeys::SelectedCarIndex, k.stored);
        BuildLevel();
        ASSERT_TRUE(controller->playerCar) << k.stored;
        const std::string expected = content::CarTemplate(content::CarLooks()[size_t(k.car)]).name;
        // Finding the name at position 0 means "starts with": the car in the level may carry a
        // suffix after the template's name.
        EXPECT_EQ(controller->playerCar->name.rfind(expected, 0), 0u)
            << k.stored << " " << controller->playerCar->name;
        EXPECT_TRUE(controller->playerCar->activeSelf());
        EXPECT_LT(Vector3::Distance(controller->playerCar->transform().position(), {0, 0.3f, 0}), 0.5f);
        // The car is an object of its own and does not go with the controller. Both must be gone
        // before the next round builds its level in the same engine.
        Destroy(controller->gameObject());
        Destroy(*controller->playerCar);
        Step();
    }
}

TEST_F(GameController2Test, AReward500PaysTheOlderWalletQuietlyShowsPlus500AndAsksForAnInterstitial) {
    MakeManager();
    Ready();
    BuildLevel();
    Step();
    // Nothing may be on screen yet, or the last check would pass without the reward.
    ASSERT_EQ(OnScreen(), '-');
    controller->PlayerReward(500);
    EXPECT_EQ(wallet->GetMoney(), 500);
    EXPECT_FALSE(coin->isPlaying()) << "the older levels pay without a coin sound";
    const Transform& panel = controller->messagesGUI->transform();
    ASSERT_EQ(panel.childCount(), 1);
    EXPECT_EQ(panel.GetChild(0)->gameObject().GetComponent<Text>()->text, "+500");
    Step();
    EXPECT_NE(OnScreen(), '-') << "an interstitial was asked for";
}

TEST_F(GameController2Test, EFarFromTheCarBoardsFromWhereTheWalkerStands) {
    BuildLevel();
    Seated();
    KeyUp("q");  // the car stands: leaving starts at once
    ASSERT_TRUE(Until(30, [&] { return !controller->playerInCar; }));
    ASSERT_TRUE(hunter->activeSelf());
    const Vector3 far{40, 0, 25};
    hunter->transform().SetPosition(far);
    // Tapped without KeyUp, whose fixed two steps could carry the figure on before its starting
    // place is read; Until stops at the first step that shows the boarding.
    input->Tap("e");
    ASSERT_TRUE(Until(0.1f, [&] { return controller->playerInCar; }));
    EXPECT_FALSE(hunter->activeSelf());
    // The figure sets out from the walker and walks to the door from there.
    const Vector3 door = controller->playerCar->GetComponent<CarComponents>()->openDoorPoint->position();
    const Vector3 first = Driver().transform().position();
    // The car was spawned at x 0, z 0, about 47 units from here, so a figure set down beside the
    // car would miss this limit by far.
    EXPECT_LT(Vector3::Distance(first, far), 0.3f);
    // Ten steps are 0.2 s, so coming 0.4 nearer takes a pace of at least 2 units a second.
    Step(10, kStep);
    EXPECT_LT(Vector3::Distance(Driver().transform().position(), door),
              Vector3::Distance(first, door) - 0.4f);
    Seated();
    EXPECT_TRUE(controller->playerCarGui->activeSelf());
}

TEST_F(GameController2Test, OverlappingMoneyFlashesPutBackTheColourFromBeforeTheFirst) {
    GUIController2* gui = nullptr;
    Text* text = nullptr;
    const Color before{0.2f, 0.9f, 0.3f, 1}, gold{1, 0.8f, 0, 1}, red{1, 0, 0, 1};
    engine().Build([&] {
        GameObject& money = Create("Money");
        text = &money.AddComponent<Text>();
        text->color = before;
        gui = &Create("Gui").AddComponent<GUIController2>();
        gui->money = &money;
    });
    gui->ShowMoney("100", gold);
    StepSeconds(0.5f);
    // Starts while the text is still gold. Had this flash remembered the colour it found, the text
    // would end up gold instead of the colour from before.
    gui->ShowMoney("200", red);
    EXPECT_EQ(text->text, "200");
    EXPECT_EQ(text->color, red);
    // Now 1.2 s after the first flash and 0.7 s after the second. The end of the first must not
    // put the old colour back under the second.
    StepSeconds(0.7f);  // the first flash is over, the second still runs
    EXPECT_EQ(text->color, red);
    StepSeconds(0.5f);
    EXPECT_EQ(text->color, before);
}

}  // namespace
