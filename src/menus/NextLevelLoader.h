// Kept for the scenes that carry it; it does nothing.
#pragma once

#include "platform/engine/Behaviour.h"

class NextLevelLoader : public engine::Behaviour {};
