/*
 * Passes this gate's id to the FinishTrigger on the object looked up in Start; without that
 * object, passes are ignored.
 */
#include "race/CheckpointTrigger.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"
#include "race/FinishTrigger.h"

void CheckpointTrigger::Start() {
    finishT = engine::Engine::Current().Find("Finish");
    if (!finishT) engine::Debug::LogWarning("SceneObject Finish not found. This is NO GOOD !");
}

void CheckpointTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("CarCollider") || !finishT) return;
    // Repeated passes are reported too; SetCheckPointState raises its event only for a newly set
    // flag.
    if (auto* finish = finishT->GetComponent<FinishTrigger>()) finish->SetCheckPointState(id);
}
