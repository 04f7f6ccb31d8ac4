/*
 * Accepts one entry by the player's car, stores the result, then leaves the scene change to the
 * listeners or does it itself.
 */
#include "tutorial/TriggerEndTutorial_1.h"

#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"
#include "progress/PrefArrays.h"
#include "progress/PrefKeys.h"

void TriggerEndTutorial_1::OnTriggerEnter(engine::Collider& other) {
    if (ended) return;
    // Any part of the car may touch the zone; the tag sits on its root.
    if (!other.transform().root().gameObject().CompareTag(playerCarTag)) return;
    ended = true;
    PrefArrays::SetBool(PrefKeys::TutorialDone, true);
    engine::Debug::Log("Tutorial finished");
    if (!onEnd.Empty()) {
        onEnd.Invoke(nextScene);
        return;
    }
    engine::Time::SetTimeScale(1);
    engine::Engine::Current().LoadScene(nextScene);
}
