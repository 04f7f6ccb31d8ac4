#include "race/FinishTrigger.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"

void FinishTrigger::Start() {
    guiController = engine::Engine::Current().Find("GUIController");
    if (!guiController) engine::Debug::LogWarning("SceneObject GUIController not found. This is NO GOOD !");
}

void FinishTrigger::SetCheckPointState(int _id) {
    const int n = static_cast<int>(checkpoint.size());
    if (_id < 0 || _id >= n) return;  // also gate 0 of an empty list
    // Gate 0 always counts; any other only once the gate before it has.
    if (_id > 0 && !checkpoint[static_cast<size_t>(_id - 1)]) return;
    const bool fresh = !checkpoint[static_cast<size_t>(_id)];
    checkpoint[static_cast<size_t>(_id)] = true;
    if (fresh) onGatePassed.Invoke();
}

int FinishTrigger::PassedCount() const {
    return static_cast<int>(std::count(checkpoint.begin(), checkpoint.end(), true));
}

bool FinishTrigger::AllCheckPointsChecked() const {
    return PassedCount() == static_cast<int>(checkpoint.size());
}

void FinishTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("CarCollider") || !AllCheckPointsChecked()) return;
    // No latch: every arrival with the course done says so again.
    if (guiController) guiController->SendMessage("RaceOver");
}
