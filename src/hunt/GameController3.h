// The one controller of a hunting level: switches the player between walking and driving,
// credits rewards to the wallet, passes kills on to the spawner and the statistics, frightens
// the animals on a shot and ends the level when an animal strikes. Everyone reaches it
// through `Instance`.
#pragma once

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"

#include "hunt/Animal.h"
#include "hunt/BoardingController.h"

class MiniMap;
class Stats;
class SpawnPoints;
namespace engine {
class DriveController;
}

class GameController3 : public BoardingController {
public:
    static inline engine::Ref<GameController3>
        Instance;  // the level's controller; a destroyed one reads null

    // Authored with the level.
    engine::Ref<engine::GameObject> playerPerson;       // the walking hunter, tagged "PlayerFPS"
    engine::Ref<engine::GameObject> playerDummyDriver;  // the driver figure, carries Passenger
    engine::Ref<engine::GameObject> playerTpsCamera;    // the on-foot camera
    engine::Ref<engine::GameObject> playerCarCamera;    // the vehicle camera, carries VehicleCamera
    engine::Ref<engine::GameObject> playerCarGui;       // the driving display
    engine::Ref<engine::GameObject> playerFpsGui;       // the on-foot display
    engine::Ref<engine::GameObject> enterCarBtn;        // shown by the vehicle entrance
    engine::Ref<engine::GameObject> exitCarBtn;
    engine::Ref<engine::GameObject> slowDownGui;  // "Slow down to get out", while leaving waits
    engine::Ref<engine::GameObject> damagedGui;   // shown when an animal strikes
    engine::Ref<engine::GameObject> gameOverGui;
    engine::Ref<engine::GameObject> statisticPanel;
    engine::Ref<engine::GameObject> backStatsBtn;
    engine::Ref<engine::GameObject> messagesGUI;  // floating messages go under this panel
    engine::Template floatingMessages;            // one floating message: a text widget
    engine::Ref<MiniMap> miniMap;
    engine::Ref<Stats> stats;
    engine::Ref<SpawnPoints> animalSpawnPoints;

    // Properties.
    engine::GameObject* Vehicle() const override { return playerCar.get(); }
    void SetVehicle(engine::GameObject* car) { playerCar = car; }
    engine::GameObject* Player() const { return playerPerson.get(); }
    void SetPlayer(engine::GameObject* p) { playerPerson = p; }
    bool PlayerInCar() const { return playerInCar; }
    engine::DriveController* PlayerCarController() const { return playerCarController.get(); }

    void EnterCar();
    void EnterCarLate() override;
    void ExitCar();
    void ExitCarLate() override;
    void StopCarExtremely();
    void PlayerShoot();
    void PlayerDamaged();
    void PlayerReward(int reward);
    void ShowFloatingMessage(const std::string& text);
    void ShowDummyPlayer(bool show);
    void GetAnimal(Animal animal, int moneyAward, engine::GameObject& animalObject);

    void Awake() override;
    void Start() override;
    void Update() override;
    const engine::NameTable* Names() const override;
    void DumpState(DumpFields& out) const override;

    // Run-time state.
    bool playerInCar = false;
    engine::Ref<engine::GameObject> playerCar;
    engine::Ref<engine::Transform> exitPoint;
    engine::Ref<engine::DriveController> playerCarController;
    bool playerWantExitCar = false;
    bool playerDamaged = false;

private:
    engine::Routine StartRoutine();
    engine::Routine GameOver();
};
