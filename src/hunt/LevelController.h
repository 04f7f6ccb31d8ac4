// What both hunting level controllers do alike: the switch between walking and driving with
// the driver figure, the strike that ends the hunt, and the floating messages. The two differ
// in who hands them the car, the keys they take and how they pay; those stay with each.
#pragma once

#include <string>

#include "hunt/BoardingController.h"
#include "hunt/StrikeTarget.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"

namespace engine {
class DriveController;
}

class LevelController : public BoardingController, public StrikeTarget {
public:
    // Authored with the level.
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

    // Run-time state the level reads.
    engine::Ref<engine::GameObject> playerCar;
    bool playerInCar = false;

    engine::GameObject* Vehicle() const override { return playerCar.get(); }
    void ShowEnterButton(bool show) override;

    void EnterCar();
    void EnterCarLate() override;
    void ExitCar();
    void ExitCarLate() override;
    void StopCarExtremely();
    void PlayerDamaged() override;
    void ShowFloatingMessage(const std::string& text);
    void ShowDummyPlayer(bool show);

    void Update() override;
    void DumpState(DumpFields& out) const override;

protected:
    // The names both answer to; each controller adds its own.
    static const engine::NameTable& SharedNames();

    // Registers this controller in `instance` unless the level already has one, in which case
    // this one's object goes at once. A level always starts unpaused, also after a game over
    // froze the previous one.
    template <class C>
    bool Register(engine::Ref<C>& instance) {
        engine::Time::SetTimeScale(1);
        if (instance && instance.get() != this) {
            engine::Engine::Current().DestroyImmediate(gameObject());
            return false;
        }
        instance = static_cast<C*>(this);
        LinkDriverFigure();
        return true;
    }
    void ShowStartingState();  // on-foot camera only, both displays off
    void TakeCar();            // exit point, camera target and drive controller from the car
    virtual void AfterGameOver() {}

    engine::Ref<engine::Transform> exitPoint;
    engine::Ref<engine::DriveController> playerCarController;
    bool playerWantExitCar = false;
    bool playerDamaged = false;

private:
    void LinkDriverFigure();
    engine::Routine GameOver();
};
