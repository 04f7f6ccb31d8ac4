/*
 * Carries the look sensitivity between the preference store and the motor's turn speeds. Awake
 * loads it through SetSensitivity, the same path later changes take, so the held value and the
 * motor are set together. Changes stay in memory until Save writes them.
 */
#include "platform/packages/character/CharacterInput.h"

#include "platform/engine/Engine.h"
#include "platform/packages/character/CharacterMotor.h"
#include "platform/system/PrefStore.h"

namespace engine {

const NameTable* CharacterInput::Names() const {
    static const auto table = NameTable::Of<CharacterInput>([](auto& t) {
        t.Message("SetSensitivity", &CharacterInput::SetSensitivity);
        t.Message("Save", &CharacterInput::Save);
    });
    return &table;
}

CharacterMotor* CharacterInput::Motor() const {
    // On the hunter, or on a settings screen that drives the hunter of the level.
    if (CharacterMotor* m = GetComponent<CharacterMotor>()) return m;
    return Engine::Current().FindObjectOfType<CharacterMotor>();
}

void CharacterInput::Awake() {
    const PrefStore* store = Engine::Current().GetService<PrefStore>();
    // The range passed here applies to the stored number; without a store the default is used
    // directly.
    SetSensitivity(store ? store->GetFloat(sensitivityKey, defaultSensitivity, 0, maxSensitivity)
                         : defaultSensitivity);
}

void CharacterInput::SetSensitivity(float sensitivity) {
    value = sensitivity;
    // The default gives 0.15 * 20 = 3 degrees per look unit. With no motor found, the value is
    // still kept for Save.
    if (CharacterMotor* motor = Motor()) motor->turnSpeedX = motor->turnSpeedY = value * turnPerSensitivity;
}

void CharacterInput::Save() {
    PrefStore* store = Engine::Current().GetService<PrefStore>();
    if (!store) {
        Debug::LogWarning("CharacterInput::Save: there is no preference store; the sensitivity is not kept");
        return;
    }
    store->SetFloat(sensitivityKey, value);
    store->Save();
}

}  // namespace engine
