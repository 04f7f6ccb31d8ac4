#include "hunt/GameController3.h"

#include "platform/packages/character/CharacterLook.h"

#include <fmt/format.h>

#include "hunt/CarEntrance.h"
#include "hunt/Passenger.h"
#include "hunt/SpawnPoints.h"
#include "hunt/Stats.h"
#include "platform/packages/vehicle/DriveController.h"
#include "platform/packages/vehicle/VehicleCamera.h"
#include "platform/ui/Text.h"
#include "progress/PlayerMoney2.h"

using engine::Engine;
using engine::GameObject;

namespace {
void SetActive(const engine::Ref<GameObject>& o, bool active) {
    if (o) o->SetActive(active);
}
}  // namespace

const engine::NameTable* GameController3::Names() const {
    static const auto table = engine::NameTable::Of<GameController3>([](auto& t) {
        t.Routine("GameOver", &GameController3::GameOver);
        t.Message("EnterCar", &GameController3::EnterCar);
        t.Message("ExitCar", &GameController3::ExitCar);
        t.Message("PlayerShoot", &GameController3::PlayerShoot);
        t.Message("PlayerDamaged", &GameController3::PlayerDamaged);
        t.Message("PlayerReward", &GameController3::PlayerReward);
    });
    return &table;
}

void GameController3::DumpState(DumpFields& out) const {
    out.emplace_back("playerInCar", playerInCar ? "true" : "false");
    out.emplace_back("playerWantExitCar", playerWantExitCar ? "true" : "false");
    out.emplace_back("playerDamaged", playerDamaged ? "true" : "false");
}

void GameController3::Awake() {
    // A level always starts unpaused, also after a game over froze the previous one.
    engine::Time::SetTimeScale(1);
    if (Instance && Instance.get() != this) {
        Engine::Current().DestroyImmediate(gameObject());
        return;
    }
    Instance = this;
    // The driver figure reports its boarding to whichever controller its level has.
    if (playerDummyDriver)
        if (auto* figure = playerDummyDriver->GetComponent<Passenger>()) figure->level = this;
}

void GameController3::Start() {
    StartCoroutine(StartRoutine());
}

engine::Routine GameController3::StartRoutine() {
    SetActive(playerFpsGui, false);
    SetActive(playerCarGui, false);
    SetActive(playerCarCamera, false);
    SetActive(playerTpsCamera, true);
    // By the end of the frame the vehicle spawn point has created the car and handed it over.
    co_await engine::WaitForEndOfFrame();
    if (playerCar) {
        if (auto* entrance = playerCar->GetComponentInChildren<CarEntrance>(true))
            exitPoint = &entrance->transform();
        if (playerCarCamera)
            if (auto* cam = playerCarCamera->GetComponent<engine::VehicleCamera>())
                cam->target = &playerCar->transform();
        playerCarController = playerCar->GetComponent<engine::DriveController>();
    }
    if (playerPerson && exitPoint)
        playerPerson->transform().SetPosition(exitPoint->position() + engine::Vector3::down());
    co_await engine::WaitForSeconds(1);
    EnterCar();
}

void GameController3::Update() {
    if (playerInCar && playerPerson && exitPoint)
        playerPerson->transform().SetPosition(exitPoint->position());
    // Leaving waits until the car is down to 10 km/h, and says so meanwhile.
    const bool slowEnough = playerCarController && playerCarController->CurrentSpeed() <= 10.0f;
    if (slowDownGui && slowDownGui->activeSelf() != (playerWantExitCar && !slowEnough))
        slowDownGui->SetActive(playerWantExitCar && !slowEnough);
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

void GameController3::EnterCar() {
    SetActive(playerPerson, false);
    SetActive(playerDummyDriver, true);
    if (playerDummyDriver && playerPerson)
        playerDummyDriver->transform().SetPositionAndRotation(playerPerson->transform().position(),
                                                              playerPerson->transform().rotation());
    playerInCar = true;
    SetActive(enterCarBtn, false);
}

void GameController3::EnterCarLate() {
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

void GameController3::ExitCar() {
    if (playerCarController) {
        playerCarController->controlEnabled = false;
        playerCarController->KillEngine();
    }
    playerWantExitCar = true;
    SetActive(exitCarBtn, false);
}

void GameController3::ExitCarLate() {
    SetActive(playerCarCamera, false);
    SetActive(playerTpsCamera, true);
    SetActive(playerPerson, true);
    SetActive(playerDummyDriver, false);
    if (playerPerson) {
        auto& t = playerPerson->transform();
        t.SetPosition(t.position() + engine::Vector3::down());
        // Out by the driver's door he turns back along the car and a little away from it, so
        // the camera over his right shoulder looks past the car, not into its side.
        if (auto* look = playerPerson->GetComponent<engine::CharacterLook>(); look && playerCar)
            look->SetLook(playerCar->transform().eulerAngles().y + 150, look->startPitch);
    }
    SetActive(playerCarGui, false);
    SetActive(playerFpsGui, true);
    playerInCar = false;
    SetActive(exitCarBtn, true);
}

void GameController3::StopCarExtremely() {
    if (!playerCarController) return;
    playerCarController->controlEnabled = false;
    playerCarController->KillEngine();
}

void GameController3::PlayerShoot() {
    if (animalSpawnPoints) animalSpawnPoints->Scare();
}

void GameController3::PlayerDamaged() {
    SetActive(damagedGui, true);
    if (playerDamaged) return;
    playerDamaged = true;
    StartCoroutine("GameOver");
}

engine::Routine GameController3::GameOver() {
    co_await engine::WaitForSeconds(2.1f);
    engine::Time::SetTimeScale(0);
    SetActive(gameOverGui, true);
    SetActive(statisticPanel, true);
    SetActive(damagedGui, false);
    SetActive(backStatsBtn, false);
}

void GameController3::PlayerReward(int reward) {
    if (auto* wallet = GetComponent<PlayerMoney2>()) {
        // The level's money packs pay through the older wallet into the same stored balance:
        // start from what is stored, not from this wallet's own copy.
        wallet->Load();
        wallet->AddMoney(reward);
    }
    ShowFloatingMessage(fmt::format("+ {}", reward));
}

void GameController3::ShowFloatingMessage(const std::string& text) {
    if (!floatingMessages) return;
    GameObject& copy = engine::Instantiate(floatingMessages);
    if (messagesGUI) copy.transform().SetParent(&messagesGUI->transform(), false);
    if (auto* widget = copy.GetComponentInChildren<engine::Text>(true)) widget->text = text;
}

void GameController3::ShowDummyPlayer(bool show) {
    if (!playerDummyDriver) return;
    if (auto* p = playerDummyDriver->GetComponent<Passenger>()) p->SetVisible(show);
}

void GameController3::GetAnimal(Animal animal, int moneyAward, GameObject& animalObject) {
    PlayerReward(moneyAward);
    if (animalSpawnPoints) animalSpawnPoints->Resurrection(animalObject);
    if (stats) stats->Kill(animal);
}
