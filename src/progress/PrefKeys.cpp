/*
 * Builds the keys that carry a number or a scene name, by plain concatenation without padding or
 * range checks.
 */
#include "progress/PrefKeys.h"

std::string PrefKeys::CarOpen(int car) {
    return "Car" + std::to_string(car) + "Open";
}

std::string PrefKeys::WeaponOpen(int weapon) {
    return "Weapon" + std::to_string(weapon) + "Open";
}

std::string PrefKeys::CarColor(int car) {
    return "CarColor" + std::to_string(car);
}

std::string PrefKeys::ColorSet(int car) {
    return "ColorSet" + std::to_string(car);
}

std::string PrefKeys::CarColor2(int car) {
    return "CarColor2" + std::to_string(car);
}

// The underscore between the numbers keeps pairs apart: car 1 with colour 23 gives
// "ColorState_1_23", car 12 with colour 3 gives "ColorState_12_3".
std::string PrefKeys::ColorState(int car, int colour) {
    return "ColorState_" + std::to_string(car) + "_" + std::to_string(colour);
}

std::string PrefKeys::LastPlayTime(int car, int colour) {
    return "LastPlayTime_" + std::to_string(car) + "_" + std::to_string(colour);
}

std::string PrefKeys::MoneyPackOf(std::string_view scene) {
    return std::string(MoneyPack) + "_" + std::string(scene);
}
