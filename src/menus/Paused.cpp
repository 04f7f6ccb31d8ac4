#include "menus/Paused.h"

#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "race/GUIController.h"

namespace {
constexpr float kPauseDelay = 0.25f;  // seconds of game time from the key to the pause
}

void Paused::Start() {
    if (guiController) guiController->Unpaused();
}

void Paused::Update() {
    if (!engine::Input::GetKeyDown("escape")) return;
    // At a game over the clock stands at 0: resuming from here would wake the level again.
    if (!paused && engine::Time::timeScale() == 0) return;
    SetPause();
}

void Paused::SetPause() {
    if (!paused) {
        Invoke("Pause", kPauseDelay);
        return;
    }
    if (guiController) guiController->Unpaused();
    paused = false;
}

void Paused::Pause() {
    if (guiController) guiController->Paused();
    paused = true;
}

const engine::NameTable* Paused::Names() const {
    static const auto table = engine::NameTable::Of<Paused>([](auto& t) {
        t.Message("Pause", &Paused::Pause);
        t.Message("SetPause", &Paused::SetPause);
    });
    return &table;
}

void Paused::DumpState(DumpFields& out) const {
    out.emplace_back("paused", paused ? "true" : "false");
}
