#include "progress/Patches.h"

#include "progress/PrefKeys.h"
#include "progress/Prefs.h"

void Patches::Start() {
    engine::PrefStore* store = Prefs::Store();
    if (!store) return;
    oldVersionCode = store->GetInt(PrefKeys::VersionCode, 0);
    // Upgrade steps, when a build needs one, compare the two codes here.
    store->SetInt(PrefKeys::VersionCode, newVersionCode);
}
