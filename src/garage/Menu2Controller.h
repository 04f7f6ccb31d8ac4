// Glides the garage camera between its view points and fires the view's event list when it
// arrives. A new view takes effect 0.1 s after it is asked for, so of two quick taps only
// the second one's view is reached and fires.
#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/EventList.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

class Menu2Controller : public engine::Behaviour {
public:
    // Authored with the scene.
    engine::Ref<engine::Transform> cam;  // the garage camera
    float speedCam = 1;                  // move speed factor; grows during a move
    float threshold = 0.01f;             // arrival tolerance: world units, and degrees per angle
    engine::Ref<engine::Transform> nearPointView, farPointView, carPointView, tpsPointView, weaponPointView;
    engine::EventList<> onNearView, onCarView, onTpsView, onWeaponView;

    void SetNearView();
    void SetCarView();
    void SetTpsView();
    void SetWeaponView();
    void MoveCarCamToInitPos();  // the showroom's orbit camera back to its slow turn

    void Start() override;
    void Update() override;
    void DumpState(DumpFields& out) const override;

    // ---- run time ----
    bool moveToView = false;
    engine::Vector3 tmpPos;
    engine::Quaternion tmpRot;
    engine::Ref<engine::Transform> target;  // the view point being moved to
    float initSpeedCam = 1;

private:
    void MoveTo(const engine::Ref<engine::Transform>& point);
    engine::Routine SwitchTarget(engine::Ref<engine::Transform> point);
    bool Arrived() const;
    void Arrive();
};
