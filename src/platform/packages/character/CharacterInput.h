// The hunter's settings from the HUD: whether the rifle is out, and the look sensitivity.
// When created it reads "Sensitivity" from the preference store (0.15 when missing or out of
// range) and sets both of the motor's turn speeds from it; the settings slider calls
// SetSensitivity as it moves, and Save stores the value and forces the store's save.
#pragma once

#include "platform/engine/Behaviour.h"

namespace engine {

class CharacterMotor;

class CharacterInput : public Behaviour {
public:
    static constexpr const char* sensitivityKey = "Sensitivity";
    static constexpr float defaultSensitivity = 0.15f;
    // Far past any slider's end; a stored value outside it (an edit, a damaged file) reads as
    // the default, so the turn speeds stay numbers.
    static constexpr float maxSensitivity = 10;

    // Authored.
    bool showWeapon = true;         // the rifle is out; hiding it lowers it at once
    float turnPerSensitivity = 20;  // turn speed (degrees per look unit) for each unit of sensitivity

    float sensitivity() const { return value; }
    void SetSensitivity(float sensitivity);  // the slider's value
    void Save();                             // stores "Sensitivity" and saves the store now

    void Awake() override;
    const NameTable* Names() const override;

private:
    CharacterMotor* Motor() const;

    // ---- run-time ----
    float value = defaultSensitivity;
};

}  // namespace engine
