/*
 * Moves the player between walking and driving in two stages: EnterCar and ExitCar begin a change,
 * and their Late counterparts finish it by swapping cameras and displays. TakeCar comes before
 * driving, with playerCar set, because it finds the exit point and drive controller the other
 * methods use. Update keeps the walker at the exit point during the ride and lets a requested exit
 * proceed once the car is slow. A strike runs apart from this, through the GameOver coroutine.
 */
#include "hunt/LevelController.h"

#include "hunt/CarEntrance.h"
#include "hunt/Passenger.h"
#include "platform/packages/vehicle/DriveController.h"
#include "platform/packages/vehicle/VehicleCamera.h"
#include "platform/ui/Text.h"

using engine::GameObject;

namespace {
void SetActive(const engine::Ref<GameObject>& o, bool active) {
    if (o) o->SetActive(active);
}
}  // namespace

// The table is built once, on the first call. GameOver has to be in it because PlayerDamaged
// starts that coroutine by name.
const engine::NameTable& LevelController::SharedNames() {
    static const auto table = engine::NameTable::Of<LevelController>([](auto& t) {
        t.Routine("GameOver", &LevelController::GameOver);
        t.Message("EnterCar", &LevelController::EnterCar);
        t.Message("ExitCar", &LevelController::ExitCar);
        t.Message("PlayerDamaged", &LevelController::PlayerDamaged);
    });
    return table;
}

void LevelController::DumpState(DumpFields& out) const {
    out.emplace_back("playerInCar", playerInCar ? "true" : "false");
    out.emplace_back("playerWantExitCar", playerWantExitCar ? "true" : "false");
    out.emplace_back("playerDamaged", playerDamaged ? "true" : "false");
}

// The driver figure reports its boarding to whichever controller its level has.
void LevelController::LinkDriverFigure() {
    if (playerDummyDriver)
        if (auto* figure = playerDummyDriver->GetComponent<Passenger>()) figure->level = this;
}

void LevelController::ShowStartingState() {
    SetActive(playerFpsGui, false);
    SetActive(playerCarGui, false);
    SetActive(playerCarCamera, false);
    SetActive(playerTpsCamera, true);
}

void LevelController::TakeCar() {
    if (playerCar) {
        if (auto* entrance = playerCar->GetComponentInChildren<CarEntrance>(true)) {
            exitPoint = &entrance->transform();
            entrance->level = this;  // its door offers this level's enter button
        }
        if (playerCarCamera)
            if (auto* cam = playerCarCamera->GetComponent<engine::VehicleCamera>())
                cam->target = &playerCar->transform();
        playerCarController = playerCar->GetComponent<engine::DriveController>();
    }
    // The walker starts one unit below the exit point, the same drop ExitCarLate applies.
    if (GameObject* walker = Player(); walker && exitPoint)
        walker->transform().SetPosition(exitPoint->position() + engine::Vector3::down());
}

void LevelController::ShowEnterButton(bool show) {
    SetActive(enterCarBtn, show);
}

void LevelController::Update() {
    GameObject* walker = Player();
    // The walker is inactive during the ride but still follows, so ExitCarLate finds it beside the
    // car wherever that has stopped.
    if (playerInCar && walker && exitPoint) walker->transform().SetPosition(exitPoint->position());
    // Leaving waits until the car is down to 10 km/h, and says so meanwhile.
    const bool slowEnough = playerCarController && playerCarController->CurrentSpeed() <= 10.0f;
    // The panel is switched only when its state differs from the wanted one. Without a drive
    // controller slowEnough stays false, so a requested exit keeps waiting.
    if (slowDownGui && slowDownGui->activeSelf() != (playerWantExitCar && !slowEnough))
        slowDownGui->SetActive(playerWantExitCar && !slowEnough);
    // Clearing the request first makes this run once for each exit. playerInCar stays true until
    // ExitCarLate, so the walker goes on following the car meanwhile.
    if (playerWantExitCar && slowEnough) {
        playerWantExitCar = false;
        if (playerCarCamera)
            if (auto* cam = playerCarCamera->GetComponent<engine::VehicleCamera>()) cam->SetChaseMode();
        if (playerDummyDriver)
            if (auto* p = playerDummyDriver->GetComponent<Passenger>()) {
                p->inCar = false;
                p->SetVisible(true);
            }
    }
}

void LevelController::EnterCar() {
    GameObject* walker = Player();
    if (walker) walker->SetActive(false);
    SetActive(playerDummyDriver, true);
    // The figure takes over the walker's pose, so it appears exactly where the player stood.
    if (playerDummyDriver && walker)
        playerDummyDriver->transform().SetPositionAndRotation(walker->transform().position(),
                                                              walker->transform().rotation());
    playerInCar = true;
    SetActive(enterCarBtn, false);
}

void LevelController::EnterCarLate() {
    SetActive(playerCarCamera, true);
    SetActive(playerTpsCamera, false);
    SetActive(playerCarGui, true);
    SetActive(playerFpsGui, false);
    if (playerCarController) {
        playerCarController->controlEnabled = true;
        playerCarController->StartEngine();
    }
    SetActive(enterCarBtn, true);
}

// Control and engine go at once, but the exit itself is only requested here; Update carries it on
// at 10 km/h or less. The button stays hidden until ExitCarLate.
void LevelController::ExitCar() {
    if (playerCarController) {
        playerCarController->controlEnabled = false;
        playerCarController->KillEngine();
    }
    playerWantExitCar = true;
    SetActive(exitCarBtn, false);
}

void LevelController::ExitCarLate() {
    SetActive(playerCarCamera, false);
    SetActive(playerTpsCamera, true);
    GameObject* walker = Player();
    if (walker) walker->SetActive(true);
    SetActive(playerDummyDriver, false);
    if (walker) {
        auto& t = walker->transform();
        t.SetPosition(t.position() + engine::Vector3::down());
    }
    SetActive(playerCarGui, false);
    SetActive(playerFpsGui, true);
    // Left true, this would make Update pull the walker back to the exit point every frame.
    playerInCar = false;
    SetActive(exitCarBtn, true);
}

// Unlike ExitCar, this requests no exit: the player stays in the stopped car.
void LevelController::StopCarExtremely() {
    if (!playerCarController) return;
    playerCarController->controlEnabled = false;
    playerCarController->KillEngine();
}

void LevelController::PlayerDamaged() {
    SetActive(damagedGui, true);
    // Later strikes show the panel again but cannot start a second GameOver.
    if (playerDamaged) return;
    playerDamaged = true;
    StartCoroutine("GameOver");
}

engine::Routine LevelController::GameOver() {
    // The wait precedes the freeze: a wait counted in game time would not end at time scale 0.
    co_await engine::WaitForSeconds(2.1f);
    engine::Time::SetTimeScale(0);
    SetActive(gameOverGui, true);
    SetActive(statisticPanel, true);
    SetActive(damagedGui, false);
    SetActive(backStatsBtn, false);
    AfterGameOver();
}

void LevelController::ShowFloatingMessage(const std::string& text) {
    if (!floatingMessages) return;
    GameObject& copy = engine::Instantiate(floatingMessages);
    if (messagesGUI) copy.transform().SetParent(&messagesGUI->transform(), false);
    if (auto* widget = copy.GetComponentInChildren<engine::Text>(true)) widget->text = text;
}

void LevelController::ShowDummyPlayer(bool show) {
    if (!playerDummyDriver) return;
    if (auto* p = playerDummyDriver->GetComponent<Passenger>()) p->SetVisible(show);
}
