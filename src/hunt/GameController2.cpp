#include "hunt/GameController2.h"

#include <fmt/format.h>

#include "platform/input/Input.h"
#include "platform/system/PrefStore.h"
#include "progress/PlayerMoney.h"
#include "progress/PrefKeys.h"
#include "progress/Prefs.h"
#include "services/AdsManager.h"

using engine::GameObject;

const engine::NameTable* GameController2::Names() const {
    static const auto table = engine::NameTable::Of<GameController2>(
        [](auto& t) {
            t.Message("PlayerShoot", &GameController2::PlayerShoot);
            t.Message("PlayerReward", &GameController2::PlayerReward);
        },
        &SharedNames());
    return &table;
}

void GameController2::Awake() {
    if (Register(Instance)) CreateCar();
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
    ShowStartingState();
    TakeCar();
    co_await engine::WaitForSeconds(1);
    EnterCar();
}

void GameController2::Update() {
    // The keys ask nothing of where the hunter is: E far from the car boards from there.
    if (engine::Input::GetKeyUp("q")) ExitCar();
    if (engine::Input::GetKeyUp("e")) EnterCar();
    LevelController::Update();
}

void GameController2::PlayerShoot() {}

void GameController2::AfterGameOver() {
    HideCrosshairZoom();
    HideFpsControls(true);
}

void GameController2::PlayerReward(int reward) {
    if (auto* wallet = GetComponent<PlayerMoney>()) wallet->AddMoney(reward, false);
    ShowFloatingMessage(fmt::format("+{}", reward));
    if (AdsManager::Instance) AdsManager::Instance->ShowAds();
}
