// The ad networks the manager rotates between. Stored as a 32-bit integer.
#pragma once

#include <cstdint>

enum class Ads : int32_t {
    PlacementNetwork = 0,  // addressed by placement ids; initialise, load and show with a listener
    DormantNetwork = 1,    // no client: every show on it fails
    CachingNetwork = 2,    // caches one interstitial and one rewarded video per named location
};
