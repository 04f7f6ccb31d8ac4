// One row of a level's kill table: a species, its points, and what has been collected of it.
#pragma once

#include <string>

#include "hunt/Animal.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

struct AnimalClass {
    // Authored with the statistics panel.
    Animal animalType = Animal::rabbit;                  // the species of this row
    int animalScore = 0;                                 // points for one kill of it (not its money award)
    int animalKillCount = 0;                             // kills so far; starts at the authored value
    int animalScoreSum = 0;                              // points earned with it so far
    engine::Ref<engine::GameObject> animalKillCountTxt;  // the text widget of the count; may be empty
    engine::Ref<engine::GameObject> animalScoreSumTxt;   // the text widget of the sum; may be empty

    // ---- run time ----
    std::string animalKillCountText;  // what the count's widget shows
    std::string animalScoreSumText;   // what the sum's widget shows
};
