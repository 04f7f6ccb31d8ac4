/*
 * Turns the needle every frame but measures only on every third; without a car or a physics body
 * the last speed stays.
 */
#include "vehicle/Speedometr.h"

#include "platform/math/Vector2.h"
#include "platform/physics/Rigidbody.h"
#include "vehicle/NeedleAngle.h"

void Speedometr::Update() {
    if (++showSpeedCounter > 2) {
        showSpeedCounter = 0;
        if (car)
            if (auto* body = car->GetComponent<engine::Rigidbody>()) {
                const engine::Vector3 v = body->velocity();
                const engine::Transform& t = car->transform();
                // Projecting on the car's own forward and right axes drops the part along its up
                // axis; 3 ahead and 4 aside give 5 m/s, or 18 km/h.
                const float ahead = engine::Vector3::Dot(v, t.forward()),
                            aside = engine::Vector3::Dot(v, t.right());
                currentSpeed = engine::Vector2(ahead, aside).magnitude() * 3.6f;
            }
    }
    transform().SetLocalEulerAngles(
        {0, 0, -NeedleAngle(currentSpeed, topSpeed, minAnglePointer, maxAnglePointer)});
}
