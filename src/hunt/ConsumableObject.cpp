#include "hunt/ConsumableObject.h"

#include "progress/PrefArrays.h"
#include "progress/Prefs.h"

void ConsumableObject::Start() {
    consumed = PrefArrays::GetBool(key, defaultValue);
    gameObject().SetActive(!consumed);
}

void ConsumableObject::Consume() {
    consumed = true;
    PrefArrays::SetBool(key, true);
    // Saved now rather than at the end of the frame: the pickup must survive a crash.
    if (engine::PrefStore* store = Prefs::Store()) store->Save();
    gameObject().SetActive(false);
}
