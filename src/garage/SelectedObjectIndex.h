// A chosen index kept in the preference store under an authored key: the chosen car, the
// chosen weapon. Reading it always goes back to the store, so a choice made by another
// screen under the same key is seen at once.
#pragma once

#include <string>

#include "platform/engine/Behaviour.h"

class SelectedObjectIndex : public engine::Behaviour {
public:
    // Authored with the scene.
    std::string key = "SelectedCarIndex";  // store key of the index
    int defaultValue = 0;                  // the index when nothing is stored

    void Load();               // mValue := the stored index, or defaultValue
    void Save();               // stores mValue under key
    int Value();               // re-reads the store like Load and returns the index
    void SetValue(int value);  // mValue := value, stored at once

    // The index for a list of `count` entries. A stored index outside it (a list that
    // became shorter) gives defaultValue with one warning; -1 when not even that fits.
    int ValueFor(int count);

    void Awake() override;

    // ---- run time ----
    int mValue = 0;  // the index last read or written
};
