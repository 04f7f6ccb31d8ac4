/*
 * Copies the motor's state to the buttons each frame; without a motor they stay as they are.
 */
#include "menus/ButtonHelper.h"

#include "platform/packages/character/CharacterMotor.h"

namespace {
void Set(const engine::Ref<engine::GameObject>& o, bool on) {
    // SetActive is called only on a change, though Update asks every frame.
    if (o && o->activeSelf() != on) o->SetActive(on);
}
}  // namespace

void ButtonHelper::Update() {
    if (!_motor) return;
    const bool ready = _motor->weaponReady;
    Set(btnFire, ready);
    Set(btnFireExt, ready);
    Set(btnZoom, ready);
    Set(btnScope, ready && _motor->zooming);
}
