// The one controller of a hunting level: switches the player between walking and driving,
// credits rewards to the wallet, passes kills on to the spawner and the statistics, frightens
// the animals on a shot and ends the level when an animal strikes. Everyone reaches it
// through `Instance`.
#pragma once

#include <string>

#include "hunt/Animal.h"
#include "hunt/LevelController.h"

class MiniMap;
class Stats;
class SpawnPoints;

class GameController3 : public LevelController {
public:
    static inline engine::Ref<GameController3>
        Instance;  // the level's controller; a destroyed one reads null

    // Authored with the level (the rest are the shared controller's).
    engine::Ref<engine::GameObject> playerPerson;  // the walking hunter, tagged "PlayerFPS"
    engine::Ref<MiniMap> miniMap;
    engine::Ref<Stats> stats;
    engine::Ref<SpawnPoints> animalSpawnPoints;

    // Properties.
    void SetVehicle(engine::GameObject* car) { playerCar = car; }
    engine::GameObject* Player() const override { return playerPerson.get(); }
    void SetPlayer(engine::GameObject* p) { playerPerson = p; }
    bool PlayerInCar() const { return playerInCar; }
    engine::DriveController* PlayerCarController() const { return playerCarController.get(); }

    void ExitCarLate() override;
    void PlayerShoot();
    void PlayerReward(int reward);
    void GetAnimal(Animal animal, int moneyAward, engine::GameObject& animalObject);

    void Awake() override;
    void Start() override;
    const engine::NameTable* Names() const override;

    // Run-time state, open to the level's tests.
    using LevelController::exitPoint;
    using LevelController::playerCarController;
    using LevelController::playerDamaged;
    using LevelController::playerWantExitCar;

private:
    engine::Routine StartRoutine();
};
