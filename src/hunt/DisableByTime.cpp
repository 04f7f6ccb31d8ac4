#include "hunt/DisableByTime.h"

void DisableByTime::OnEnable() {
    StartCoroutine(SwitchOff());
}

// Disabling only the component keeps routines running; without this a re-enable would
// leave two countdowns.
void DisableByTime::OnDisable() {
    StopAllCoroutines();
}

engine::Routine DisableByTime::SwitchOff() {
    co_await engine::WaitForSeconds(delay);
    gameObject().SetActive(false);
}
