// The forest race as authored: the chosen car on the start under the chase camera, held for
// the countdown, and the driving display working its lamps and the driver's-seat view.
#include <gtest/gtest.h>

#include "GameSceneFixture.h"

#include "platform/packages/vehicle/DriveController.h"
#include "platform/packages/vehicle/VehicleCamera.h"
#include "race/GameCarList.h"
#include "vehicle/CamFixTo.h"
#include "vehicle/CarDashboard.h"
#include "vehicle/CarLights.h"

namespace {

using RaceLevelTest = content_test::GameSceneTest;

// Loads the race with a car chosen through the store and follows that one car through the start,
// the countdown and the dashboard's controls. The effects are read off the car and the main camera
// themselves, not off the dashboard that caused them.
TEST_F(RaceLevelTest, TheChosenCarWaitsForTheGoAndTheDisplayWorksItsLampsAndView) {
    // The choice is stored before the load, since the list is asked for its chosen car after a
    // single step; index 1 is the Bison.
    store->SetInt("SelectedCarIndex", 1);
    engine().LoadSceneNow("race_forest");
    Step();
    auto* list = engine().FindObjectOfType<GameCarList>();
    ASSERT_TRUE(list && list->Chosen());
    engine::GameObject& car = *list->Chosen();
    EXPECT_EQ(car.name, "Bison");
    const engine::Vector3 start = engine().Find("StartPoint")->transform().position();
    EXPECT_LT(engine::Vector3::Distance(car.transform().position(), start), 1.0f);
    auto* drive = car.GetComponent<engine::DriveController>();
    EXPECT_FALSE(drive->controlEnabled);  // the countdown
    StepSeconds(4.2f);
    EXPECT_TRUE(drive->controlEnabled);

    auto* dash = engine().FindObjectOfType<CarDashboard>();
    ASSERT_TRUE(dash && dash->Lights());
    // Comparing addresses proves that the dashboard works the lamps of the chosen car and not of
    // another one.
    EXPECT_EQ(&dash->Lights()->gameObject(), &car);
    dash->FrontLight();
    EXPECT_TRUE(car.GetComponent<CarLights>()->HeadlightsOn());
    EXPECT_TRUE(car.transform().Find("BeamL")->gameObject().activeSelf());

    engine::GameObject* camera = engine().Find("Main Camera");
    dash->SwitchCamera();
    // The eye check below needs a frame for the camera to be moved; after the second switch only
    // flags are read, so no step follows it.
    Step();
    EXPECT_FALSE(camera->GetComponent<engine::VehicleCamera>()->enabled());
    EXPECT_FALSE(car.transform().Find("Cabin")->gameObject().activeSelf());
    const engine::Vector3 eye = car.transform().Find("DriverEye")->position();
    EXPECT_LT(engine::Vector3::Distance(camera->transform().position(), eye), 0.01f);
    dash->SwitchCamera();
    EXPECT_TRUE(camera->GetComponent<engine::VehicleCamera>()->enabled());
    EXPECT_TRUE(car.transform().Find("Cabin")->gameObject().activeSelf());
}

}  // namespace
