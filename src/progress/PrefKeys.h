// Every key the game keeps in the preference store. These are what a device holds between
// versions of the game, so a key once shipped is never renamed. Numbers inside a key are plain
// decimal ("Car3Open", "ColorState_2_5"). The money's digest key is a build secret and lives
// in Utilities::moneyVerifyField.
#pragma once

#include <string>
#include <string_view>

struct PrefKeys {
    static constexpr std::string_view Money = "money";                        // integer balance
    static constexpr std::string_view SelectedCarIndex = "SelectedCarIndex";  // chosen car, integer
    static constexpr std::string_view Hat = "Hat";                            // worn item indices
    static constexpr std::string_view Cloth = "Cloth";
    static constexpr std::string_view Beard = "Beard";
    static constexpr std::string_view Glasses = "Glasses";
    static constexpr std::string_view HatsSet = "HatsSet";  // bool arrays: true = still locked
    static constexpr std::string_view ClothesSet = "ClothesSet";
    static constexpr std::string_view BeardsSet = "BeardsSet";
    static constexpr std::string_view GlassesSet = "GlassesSet";
    static constexpr std::string_view Weapon = "Weapon";        // weapon chosen in the old shop
    static constexpr std::string_view WeaponSet = "WeaponSet";  // its locks, bool array
    static constexpr std::string_view VersionCode = "VersionCode";
    static constexpr std::string_view PlayerLevel = "playerLevel";    // level shown in the preview
    static constexpr std::string_view RateUsUse = "RateUsUse";        // bool
    static constexpr std::string_view TutorialDone = "TutorialDone";  // bool: the first hunt is behind him
    static constexpr std::string_view MoneyPack = "moneyPack";      // "1" still there, "0" found; first level
    static constexpr std::string_view Sensitivity = "Sensitivity";  // float look sensitivity
    static constexpr float SensitivityDefault = 0.15f;
    static constexpr std::string_view MusicVolume = "MusicVolume";      // float 0..1
    static constexpr std::string_view EffectsVolume = "EffectsVolume";  // float 0..1
    static constexpr std::string_view Mute = "Mute";                    // bool: no sound at all

    static std::string CarOpen(int car);                   // "Car" n "Open", bool
    static std::string WeaponOpen(int weapon);             // "Weapon" n "Open", bool
    static std::string CarColor(int car);                  // "CarColor" n, colour index
    static std::string ColorSet(int car);                  // "ColorSet" n, bool array
    static std::string CarColor2(int car);                 // "CarColor2" n, colour block
    static std::string ColorState(int car, int colour);    // "ColorState_" car "_" colour
    static std::string LastPlayTime(int car, int colour);  // "LastPlayTime_" car "_" colour
    // "moneyPack_" scene: the money packs of every level after the first, each its own.
    static std::string MoneyPackOf(std::string_view scene);
};
