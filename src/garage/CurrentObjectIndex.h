// The index being browsed in a list, in memory only, stepping round at the ends.
#pragma once

#include "platform/engine/Component.h"

class CurrentObjectIndex : public engine::Component {
public:
    int Value() const { return mValue; }
    void SetValue(int value) { mValue = value; }
    // Back to 0 when the next index would be maxValue; from past the end it keeps counting.
    void NextValue(int maxValue);
    // From 0 to the last index, otherwise one down.
    void PrevValue(int maxValue);

    // ---- run time ----
    int mValue = 0;  // the browsed index; never stored
};
