// The store this build is made for. Stored as a 32-bit integer.
#pragma once

#include <cstdint>

enum class Market : int32_t {
    GooglePlay = 0,
    Amazon = 1,
    AppStore = 2,
};
