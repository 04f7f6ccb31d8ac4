// The one way the game reaches the preference store. A run without a store (a bare test
// engine, a tool) gets null, and every caller skips its read or write rather than inventing
// a second store behind the player's back.
#pragma once

#include "platform/system/PrefStore.h"

class Prefs {
public:
    static engine::PrefStore* Store();  // the running engine's store, or null
};
