// Marks the achievements panel of a scene; it has no behaviour of its own.
#pragma once

#include "platform/engine/Behaviour.h"

class SocialAchievements : public engine::Behaviour {};
