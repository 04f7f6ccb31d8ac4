// The kill table of one hunting level: per species, how many were collected and the points
// they earned, plus the level's total score, which goes to the hunt leaderboard after every
// kill. Nothing of it is saved: each level starts from its authored values.
#pragma once

#include <string>
#include <vector>

#include "hunt/Animal.h"
#include "hunt/AnimalClass.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

class Stats : public engine::Behaviour {
public:
    // Authored with the level.
    int score = 0;                                  // the level's total score
    std::vector<AnimalClass> animalEntity;          // one row per species shown in the table
    std::string prefix = "Score ";                  // put before the total on the playing screen
    engine::Ref<engine::GameObject> scoreTableTxt;  // the text widget of the total in the panel; may be empty
    engine::Ref<engine::GameObject> scoreScreenTxt;  // the text widget of the total on screen; may be empty

    // ---- run time ----
    std::string scoreTableText;   // what the panel's total shows
    std::string scoreScreenText;  // what the playing screen shows: prefix and total

    // One collected animal of this species: counted in its row (the first row of that
    // species only), reported while the total is above 0, and shown on screen.
    void Kill(Animal _animalType);
};
