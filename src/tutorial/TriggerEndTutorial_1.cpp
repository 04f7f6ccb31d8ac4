#include "tutorial/TriggerEndTutorial_1.h"

#include "menus/Utils.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"
#include "progress/PrefArrays.h"
#include "progress/PrefKeys.h"

void TriggerEndTutorial_1::OnTriggerEnter(engine::Collider& other) {
    if (ended) return;
    if (!other.transform().root().gameObject().CompareTag(playerCarTag)) return;
    ended = true;
    PrefArrays::SetBool(PrefKeys::TutorialDone, true);
    engine::Debug::Log("Tutorial finished");
    // Utils' load runs the clock again first, in case the pause menu was up.
    if (auto* utils = engine::Engine::Current().FindObjectOfType<Utils>())
        utils->LoadScene(nextScene);
    else
        engine::Engine::Current().LoadScene(nextScene);
}
