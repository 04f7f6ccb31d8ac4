#include "hunt/StopTrigger.h"

#include "hunt/GameController3.h"
#include "platform/physics/Collider.h"

void StopTrigger::OnTriggerEnter(engine::Collider& other) {
    // The root decides, whatever the collider's own tag: wheels and body parts all count.
    if (!other.transform().root().gameObject().CompareTag(playerCarTag)) return;
    engine::Debug::Log("StopCarExtremely");
    if (GameController3::Instance) GameController3::Instance->StopCarExtremely();
    if (blockBack) blockBack->SetActive(true);
}
