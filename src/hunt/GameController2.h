// The older hunting level controller, for scenes that place the player's vehicle themselves:
// it creates the car chosen in the garage, takes Q and E as keys for leaving and boarding,
// pays rewards through the older wallet and asks for an interstitial after each one.
// Walking and driving switch as in the newer controller, with the same driver figure.
#pragma once

#include <string>
#include <vector>

#include "hunt/LevelController.h"

class GameController2 : public LevelController {
public:
    static inline engine::Ref<GameController2>
        Instance;  // the level's controller; a destroyed one reads null

    // Authored with the level (the rest are the shared controller's).
    std::vector<engine::Template> playerCars;           // one per saved car index, in the garage's order
    engine::Ref<engine::Transform> carSpawnPoint;       // where the car is created
    engine::Ref<engine::GameObject> playerFirstPerson;  // the walking hunter, tagged "PlayerFPS"

    engine::GameObject* Player() const override { return playerFirstPerson.get(); }

    void PlayerShoot();  // a shot frightens nothing in these levels
    void PlayerReward(int reward);
    // Bound in older scenes; they have nothing to do here.
    void HideCrosshairZoom() {}
    void HideFpsControls(bool /*hide*/) {}
    void OpenLeaderboard() {}
    void CloseLeaderboard() {}

    void Awake() override;
    void Start() override;
    void Update() override;
    const engine::NameTable* Names() const override;

protected:
    void AfterGameOver() override;

private:
    void CreateCar();
    engine::Routine StartRoutine();
};
