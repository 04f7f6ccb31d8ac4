/*
 * Polls the key each frame and loads levelName on its press.
 */
#include "menus/ExitByEscBtn.h"

#include "platform/engine/Engine.h"
#include "platform/input/Input.h"

void ExitByEscBtn::Update() {
    if (engine::Input::GetKeyDown("escape")) engine::Engine::Current().LoadScene(levelName);
}
