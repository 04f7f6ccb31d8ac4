// The hunter's outfit: hats, clothes, beards and glasses, in the order both garages list
// them. Items hang on named attach points of the hunter's model ("Body/Head" for hats,
// beards and glasses) and the clothes are materials of the jacket's parts, so a remodelled
// hunter keeps his outfit as long as it keeps those names.
#pragma once

#include <string>
#include <vector>

#include "garage/Category.h"
#include "platform/engine/GameObject.h"

class PersonHat;
class PersonCloth;
class PersonBeard;
class PersonGlasses;

namespace content {

inline constexpr const char* kHeadAttach = "Body/Head";
inline const std::vector<std::string> kJacketParts = {"Body/Torso", "Body/ArmL", "Body/ArmR"};

// The items' names, per category, for the garage's buttons.
const std::vector<std::string>& OutfitNames(Category c);

struct Outfit {
    PersonHat* hat = nullptr;
    PersonCloth* cloth = nullptr;
    PersonBeard* beard = nullptr;
    PersonGlasses* glasses = nullptr;
};

// Hangs every item on the figure and adds the four worn-item records, which dress it in
// the stored choice when they wake.
Outfit DressFigure(engine::GameObject& figure);

}  // namespace content
