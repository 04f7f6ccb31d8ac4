// The data of one car of the single-screen garage; that garage reads and writes its lock.
#pragma once

#include "platform/engine/Component.h"

class CarLocked : public engine::Component {
public:
    // Authored with the scene.
    int carId = 0;  // the car's number
    bool carLocked =
        false;         // still locked; the garage overwrites it from the store and clears it on purchase
    int carPrice = 0;  // in money
};
