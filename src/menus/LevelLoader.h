// Kept for the scenes that carry it: it holds a level to load but loads nothing.
#pragma once

#include <string>

#include "platform/engine/Behaviour.h"

class LevelLoader : public engine::Behaviour {
public:
    // Authored with the scene; nothing reads them.
    bool readLevelFromPrefs = false;
    std::string levelName;
    float waitDelayForAds = 5;
};
