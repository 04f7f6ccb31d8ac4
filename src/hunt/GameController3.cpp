#include "hunt/GameController3.h"

#include "platform/packages/character/CharacterLook.h"

#include <fmt/format.h>

#include "hunt/SpawnPoints.h"
#include "hunt/Stats.h"
#include "progress/PlayerMoney2.h"

const engine::NameTable* GameController3::Names() const {
    static const auto table = engine::NameTable::Of<GameController3>(
        [](auto& t) {
            t.Message("PlayerShoot", &GameController3::PlayerShoot);
            t.Message("PlayerReward", &GameController3::PlayerReward);
        },
        &SharedNames());
    return &table;
}

void GameController3::Awake() {
    Register(Instance);
}

void GameController3::Start() {
    StartCoroutine(StartRoutine());
}

engine::Routine GameController3::StartRoutine() {
    ShowStartingState();
    // By the end of the frame the vehicle spawn point has created the car and handed it over.
    co_await engine::WaitForEndOfFrame();
    TakeCar();
    co_await engine::WaitForSeconds(1);
    EnterCar();
}

void GameController3::ExitCarLate() {
    LevelController::ExitCarLate();
    // Out by the driver's door he turns back along the car and a little away from it, so
    // the camera over his right shoulder looks past the car, not into its side.
    if (playerPerson && playerCar)
        if (auto* look = playerPerson->GetComponent<engine::CharacterLook>())
            look->SetLook(playerCar->transform().eulerAngles().y + 150, look->startPitch);
}

void GameController3::PlayerShoot() {
    if (animalSpawnPoints) animalSpawnPoints->Scare();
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

void GameController3::GetAnimal(Animal animal, int moneyAward, engine::GameObject& animalObject) {
    PlayerReward(moneyAward);
    if (animalSpawnPoints) animalSpawnPoints->Resurrection(animalObject);
    if (stats) stats->Kill(animal);
}
