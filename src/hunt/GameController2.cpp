#include "hunt/GameController2.h"

#include <fmt/format.h>

#include "hunt/CarEntrance.h"
#include "hunt/Passenger.h"
#include "platform/input/Input.h"
#include "platform/packages/vehicle/DriveController.h"
#include "platform/packages/vehicle/VehicleCamera.h"
#include "platform/system/PrefStore.h"
#include "platform/ui/Text.h"
#include "progress/PlayerMoney.h"
#include "progress/PrefKeys.h"
#include "progress/Prefs.h"
#include "services/AdsManager.h"

using engine::Engine;
using engine::GameObject;

namespace {
void SetActive(const engine::Ref<GameObject>& o, bool active) {
    if (o) o->SetActive(active);
}
}  // namespace

const engine::NameTable* GameController2::Names() const {
    static const auto table = engine::NameTable::Of<GameController2>([](auto& t) {
        t.Routine("GameOver", &GameController2::GameOver);
        t.Message("EnterCar", &GameController2::EnterCar);
        t.Message("ExitCar", &GameController2::ExitCar);
        t.Message("PlayerShoot", &GameController2::PlayerShoot);
        t.Message("PlayerDamaged", &GameController2::PlayerDamaged);
        t.Message("PlayerReward", &GameController2::PlayerReward);
    });
    return &table;
}

void GameController2::DumpState(DumpFields& out) const {
    out.emplace_back("playerInCar", playerInCar ? "true" : "false");
    out.emplace_back("playerWantExitCar", playerWantExitCar ? "true" : "false");
    out.emplace_back("playerDamaged", playerDamaged ? "true" : "false");
}

void GameController2::Awake() {
    // A level always starts unpaused, also after a game over froze the previous one.
    engine::Time::SetTimeScale(1);
    if (Instance && Instance.get() != this) {
        Engine::Current().DestroyImmediate(gameObject());
        return;
    }
    Instance = this;
    if (playerDummyDriver)
        if (auto* figure = playerDummyDriver->GetComponent<Passenger>()) figure->level = this;
    CreateCar();
}

// The car chosen in the garage. An index this level has no car for (a garage with more cars,
// a damaged store) gives the first car, so the hunter never starts without one.
void GameController2::CreateCar() {
    if (playerCars.empty()) return;
    int index = 0;
    if (auto* store = Prefs::Store()) index = store->GetInt(PrefKeys::SelectedCarIndex, 0);
    if (index < 0 || index >= static_cast<int>(playerCars.size()) || !playerCars[size_t(index)]) {
        if (index != 0)
            engine::Debug::LogWarning(
                fmt::format("GameController2: no car {} among {}; using car 0", index, playerCars.size()));
        index = 0;
    }
    if (!playerCars[size_t(index)]) return;
    engine::Vector3 at;
    engine::Quaternion turn = engine::Quaternion::identity();
    if (carSpawnPoint) {
        at = carSpawnPoint->position();
        turn = carSpawnPoint->rotation();
    }
    GameObject& copy = engine::Instantiate(playerCars[size_t(index)], at, turn);
    copy.SetActive(true);
    playerCar = &copy;
}

void GameController2::Start() {
    StartCoroutine(StartRoutine());
}

engine::Routine GameController2::StartRoutine() {
    // The car is already there: no wait for anyone to hand it over.
    SetActive(playerFpsGui, false);
    SetActive(playerCarGui, false);
    if (playerCar) {
        if (auto* entrance = playerCar->GetComponentInChildren<CarEntrance>(true))
            exitPoint = &entrance->transform();
        if (playerCarCamera)
            if (auto* cam = playerCarCamera->GetComponent<engine::VehicleCamera>())
                cam->target = &playerCar->transform();
        playerCarController = playerCar->GetComponent<engine::DriveController>();
    }
    if (playerFirstPerson && exitPoint)
        playerFirstPerson->transform().SetPosition(exitPoint->position() + engine::Vector3::down());
    SetActive(playerCarCamera, false);
    SetActive(playerTpsCamera, true);
    co_await engine::WaitForSeconds(1);
    EnterCar();
}

void GameController2::Update() {
    // The keys ask nothing of where the hunter is: E far from the car boards from there.
    if (engine::Input::GetKeyUp("q")) ExitCar();
    if (engine::Input::GetKeyUp("e")) EnterCar();
    if (playerInCar && playerFirstPerson && exitPoint)
        playerFirstPerson->transform().SetPosition(exitPoint->position());
    // Leaving waits until the car is down to 10 km/h.
    if (playerWantExitCar && playerCarController && playerCarController->CurrentSpeed() <= 10.0f) {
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

void GameController2::EnterCar() {
    SetActive(playerFirstPerson, false);
    SetActive(playerDummyDriver, true);
    if (playerDummyDriver && playerFirstPerson)
        playerDummyDriver->transform().SetPositionAndRotation(playerFirstPerson->transform().position(),
                                                              playerFirstPerson->transform().rotation());
    playerInCar = true;
    SetActive(enterCarBtn, false);
}

void GameController2::EnterCarLate() {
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

void GameController2::ExitCar() {
    if (playerCarController) {
        playerCarController->controlEnabled = false;
        playerCarController->KillEngine();
    }
    playerWantExitCar = true;
    SetActive(exitCarBtn, false);
}

void GameController2::ExitCarLate() {
    SetActive(playerCarCamera, false);
    SetActive(playerTpsCamera, true);
    SetActive(playerFirstPerson, true);
    SetActive(playerDummyDriver, false);
    if (playerFirstPerson) {
        auto& t = playerFirstPerson->transform();
        t.SetPosition(t.position() + engine::Vector3::down());
    }
    SetActive(playerCarGui, false);
    SetActive(playerFpsGui, true);
    playerInCar = false;
    SetActive(exitCarBtn, true);
}

void GameController2::StopCarExtremely() {
    if (!playerCarController) return;
    playerCarController->controlEnabled = false;
    playerCarController->KillEngine();
}

void GameController2::PlayerShoot() {}

void GameController2::PlayerDamaged() {
    SetActive(damagedGui, true);
    if (playerDamaged) return;
    playerDamaged = true;
    StartCoroutine("GameOver");
}

engine::Routine GameController2::GameOver() {
    co_await engine::WaitForSeconds(2.1f);
    engine::Time::SetTimeScale(0);
    SetActive(gameOverGui, true);
    SetActive(statisticPanel, true);
    SetActive(damagedGui, false);
    SetActive(backStatsBtn, false);
    HideCrosshairZoom();
    HideFpsControls(true);
}

void GameController2::PlayerReward(int reward) {
    if (auto* wallet = GetComponent<PlayerMoney>()) wallet->AddMoney(reward, false);
    ShowFloatingMessage(fmt::format("+{}", reward));
    if (AdsManager::Instance) AdsManager::Instance->ShowAds();
}

void GameController2::ShowFloatingMessage(const std::string& text) {
    if (!floatingMessages) return;
    GameObject& copy = engine::Instantiate(floatingMessages);
    if (messagesGUI) copy.transform().SetParent(&messagesGUI->transform(), false);
    if (auto* widget = copy.GetComponentInChildren<engine::Text>(true)) widget->text = text;
}

void GameController2::ShowDummyPlayer(bool show) {
    if (!playerDummyDriver) return;
    if (auto* p = playerDummyDriver->GetComponent<Passenger>()) p->SetVisible(show);
}
