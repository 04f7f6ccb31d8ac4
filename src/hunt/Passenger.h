// The driver figure that acts getting in and out: walks to the door, opens it, climbs in,
// pulls it shut and sits; on leaving it climbs out and shuts the door from outside. Driving
// starts only once it is seated, walking only once the door is shut again.
#pragma once

#include <vector>

#include "hunt/BoardingController.h"
#include "hunt/PlayerCarStatus.h"
#include "platform/engine/Engine.h"

class CarComponents;
namespace engine {
class Animator;
class MeshRenderer;
}  // namespace engine

class Passenger : public engine::Behaviour {
public:
    bool inCar = false;  // seated for driving; the level controller clears it to get out
    // The level controller it boards for; each controller puts itself here when it registers.
    engine::Ref<BoardingController> level;

    void SetVisible(bool visible);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    // Run-time state.
    engine::Ref<CarComponents> car;
    PlayerCarStatus playerCarStatus = PlayerCarStatus::Idle;
    bool gettingOnCar = false;
    engine::Ref<engine::Animator> m_Animator;
    engine::Ref<engine::Transform> m_Transform;
    std::vector<engine::Ref<engine::MeshRenderer>> renderers;

private:
    engine::Routine FindCar();
    void Step(float time, float dt);
    void RestartDriveClip(float carStatus);
    void MoveTo(const engine::Transform& anchor, float dt);
    void SwingDoor(float yaw, float degreesPerSecond, float dt);
    void SetDoor(float yaw);
    void PutOn(const engine::Transform& anchor);
};
