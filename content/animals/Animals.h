// The sixteen species of the hunting levels: speeds and awards, which grow with size and
// danger, and a template per species built from primitives, with its clip player and pose
// rules, its body, its behaviour, and for dangerous species the strike.
#pragma once

#include "hunt/Animal.h"
#include "platform/engine/Scene.h"

struct EnemyFields;
namespace engine {
class Animation;
class PoseRig;
}  // namespace engine

namespace content {

struct AnimalShape;

struct SpeciesInfo {
    Animal animal = Animal::rabbit;
    float walkSpeed = 3;     // world units per second
    float runSpeed = 5;      // world units per second
    int moneyAward = 1000;   // paid when the corpse is collected
    bool dangerous = false;  // strikes the hunter when he comes close in front of it
    float chargeRange = 0;   // world units within which a dangerous animal runs at him; 0 never
    float strikeRange = 0;   // world units within which it strikes
};

// The table row of a species.
const SpeciesInfo& Species(Animal animal);

// Which behaviour an animal carries; levels use Enemy2, the older ones Enemy3.
enum class AnimalBrain { Enemy2, Enemy3 };

// Clip names every animal uses.
namespace AnimalClip {
inline constexpr const char* idle = "idle";
inline constexpr const char* idle2 = "idle2";  // looks about
inline constexpr const char* walk = "walk";
inline constexpr const char* run = "run";
inline constexpr const char* death = "death";
inline constexpr const char* attack = "attack";
}  // namespace AnimalClip

// The behaviour's authored fields for a species: speeds, award, clip names and the list a
// decision draws from.
void AuthorAnimal(EnemyFields& fields, const SpeciesInfo& species);
// The six clips of every animal on its clip player.
void AddAnimalClips(engine::Animation& player);
// How each clip moves the model's hinges: grazing, walking, running, falling dead, lunging.
void AddAnimalRules(engine::PoseRig& rig, const AnimalShape& shape);

// A root at ground level facing +Z: body, behaviour, a "Myself" child with the clip player
// and pose rig, and the model under it.
engine::Template AnimalTemplate(Animal animal, AnimalBrain brain = AnimalBrain::Enemy2);

}  // namespace content
