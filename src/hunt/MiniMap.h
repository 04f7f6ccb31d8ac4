// The heading-up minimap: its camera hangs high above the player and turns with him, the
// walker's marker follows him on foot, and the vehicle is shown by a marker over it while it
// is near, or by one at the map's edge pointing back to it once it is far.
#pragma once

#include "platform/engine/Engine.h"

class LevelController;

class MiniMap : public engine::Behaviour {
public:
    static constexpr float kMarkerHeight = 300;  // world height of the walker's and the vehicle's markers
    static constexpr float kCameraHeight = 600;  // world height of the minimap camera

    // Authored with the level.
    engine::Ref<engine::Transform> playerFpsIndicatorTransform;      // the walker's marker
    engine::Ref<engine::Transform> playerCarIndicatorTransformNear;  // the vehicle's marker over the vehicle
    engine::Ref<engine::Transform> playerCarIndicatorTransformFar;   // the vehicle's marker at the map edge
    engine::Ref<engine::Transform> miniMapCamera;                    // the camera looking down on the map
    float carDistance = 0;  // world units: the near vehicle marker shows within it; the far one sits at it
    // The level's controller; the newer controller's `Instance` when the level authored none.
    engine::Ref<LevelController> level;

    bool PlayerInCar() const;  // the map is centred on the car, not the walker

    void Start() override;
    void Update() override;

    // ---- run time ----
    engine::Ref<engine::Transform> playerFpsTransform;  // the walker, from the level's controller
    engine::Ref<engine::Transform> playerCarTransform;  // the vehicle, from the level's controller

private:
    LevelController* Level() const;
    engine::Routine TakePlayer();
    void FollowVehicle(const engine::Transform& car);
    void FollowWalker(const engine::Transform& walker, const engine::Transform& car);
};
