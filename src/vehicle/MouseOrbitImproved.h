// Keeps its camera on a sphere around a target (the car in the garage's showroom). Left
// alone it turns slowly round the car; one finger (or the mouse, left or right button)
// drags it round, two fingers pinch (or the mouse wheel) move it nearer or farther, and a
// few seconds after the last touch the slow turn resumes. The garage's views put it back
// into the slow turn through MoveToInitPoint.
#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

class MouseOrbitImproved : public engine::Behaviour {
public:
    // Authored with the scene.
    engine::Ref<engine::Transform> target;  // the point orbited
    float distance = 1.5f;                  // world units from the target
    float cameraSpeed = 0.5f;               // factor of the slow automatic turn
    float xSpeed = 17.5f;                   // yaw gain of the automatic turn and of drags
    float ySpeed = 7.5f;                    // pitch gain of drags
    float pinchSpeed = 0;                   // distance gain of pinches and the wheel; 0: no zoom
    int yMinLimit = 10;                     // degrees of pitch
    int yMaxLimit = 80;
    float initXAngle = 180;  // degrees added to the camera's own start heading
    bool autoRotate = false;
    float minDistance = 0.5f;  // a pinch stops here ...
    float maxDistance = 1.5f;  // ... and here
    float delay = 5;           // seconds the camera stays where the player left it

    void MoveToInitPoint();  // back to the slow turn at once

    void Start() override;
    void OnEnable() override;
    void Update() override;
    void DumpState(DumpFields& out) const override;

    // ---- run time ----
    float x = 0, y = 0;  // yaw and pitch, degrees
    bool isManualRotate = false;

private:
    void Drag(engine::Vector2 delta);
    void Pinch();
    void ManualFor();
    void Place();

    float lastDist = 0, curDist = 0;  // finger distance in pixels
    float startTime = 0, endTime = 0;
    engine::Vector3 initAngles;  // the camera's Euler angles at start; zero until then
    engine::Ref<engine::Camera> cam;
    bool mouseDragging = false;
    engine::Vector2 lastMouse;
};
