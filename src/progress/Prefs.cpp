/*
 * Looks the store up on each call, keeping no pointer between calls.
 */
#include "progress/Prefs.h"

#include "platform/engine/Engine.h"

engine::PrefStore* Prefs::Store() {
    engine::Engine* running = engine::Engine::CurrentOrNull();
    return running ? running->GetService<engine::PrefStore>() : nullptr;
}
