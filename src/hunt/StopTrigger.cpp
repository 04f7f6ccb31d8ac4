#include "hunt/StopTrigger.h"

#include <cmath>

#include "hunt/GameController3.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"

bool StopTrigger::IsPlayerCar(const engine::Collider& other) const {
    // The root decides, whatever the collider's own tag: wheels and body parts all count.
    return other.transform().root().gameObject().CompareTag(playerCarTag);
}

float StopTrigger::Across(const engine::Vector3& world) const {
    engine::Vector3 local = transform().InverseTransformPoint(world);
    const auto* box = GetComponent<engine::BoxCollider>();
    if (!box) return local.magnitude();  // no shape to read: every side counts as the same
    local = local - box->center;
    const engine::Vector3 scale = transform().lossyScale();
    const float x = std::fabs(box->size.x * scale.x), y = std::fabs(box->size.y * scale.y),
                z = std::fabs(box->size.z * scale.z);
    if (x <= y && x <= z) return local.x;
    return z <= y ? local.z : local.y;
}

void StopTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!IsPlayerCar(other)) return;
    if (carPartsInside++ == 0 && !knowsInside) {
        // The car starts on the hunting ground, so it first comes from the inside.
        knowsInside = true;
        insideSign = Across(other.transform().root().position()) < 0 ? -1.0f : 1.0f;
    }
    engine::Debug::Log("StopCarExtremely");
    if (GameController3::Instance) GameController3::Instance->StopCarExtremely();
    if (blockBack) blockBack->SetActive(true);
}

void StopTrigger::OnTriggerExit(engine::Collider& other) {
    if (!IsPlayerCar(other)) return;
    if (carPartsInside > 0) --carPartsInside;
    if (carPartsInside > 0 || !blockBack) return;
    if (Across(other.transform().root().position()) * insideSign > 0) blockBack->SetActive(false);
}
