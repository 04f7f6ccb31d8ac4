// The lock record of one car of the garage: whether it is for sale, its price and
// whether the player may use it. Its key is "Car" n "Open", n being its number.
#pragma once

#include <string>

#include "platform/engine/Behaviour.h"

class CarLocker : public engine::Behaviour {
public:
    // Authored with the scene.
    int carIndex = 0;        // the car's number in its store key and in the garage lists
    bool carLocked = false;  // for sale; false: free and always unlocked
    int carPrice = 0;        // in money

    void LoadStatus();  // recomputes carIsUnlocked from the sale flag and the store
    bool Load() const;  // the stored bool under key (false when missing), changing nothing
    void Save();        // stores carIsUnlocked under key
    int CarPrice() const { return carPrice; }
    bool CarIsUnlocked();               // LoadStatus, then the flag
    void SetCarIsUnlocked(bool value);  // sets the flag and stores it at once

    void Awake() override;

    // ---- run time ----
    bool carIsUnlocked = false;       // the car may be used
    std::string key;                  // "Car" n "Open", built at creation
    const bool defaultValue = false;  // read when the key is missing
};
