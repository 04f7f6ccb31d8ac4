// Kept for the scenes that carry it; it does nothing.
#pragma once

#include "platform/engine/Behaviour.h"

class Point : public engine::Behaviour {};
