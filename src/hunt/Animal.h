// The sixteen species of the hunting levels. The lower-case names are also the species' text
// in analytics events ("Player Kill Animal fox").
#pragma once

#include <string_view>

enum class Animal : int {
    rabbit = 0,
    fox = 1,
    wolf = 2,
    stag = 3,
    bear = 4,
    elephant = 5,
    hippopotamus = 6,
    lion = 7,
    rhinoceros = 8,
    zebra = 9,
    gazelle = 10,
    hyena = 11,
    buffalo = 12,
    giraffe = 13,
    cheetah = 14,
    leopard = 15,
};

// "rabbit" … "leopard"; empty for a value outside the list.
constexpr std::string_view AnimalName(Animal animal) {
    constexpr std::string_view names[] = {
        "rabbit",     "fox",   "wolf",    "stag",  "bear",    "elephant", "hippopotamus", "lion",
        "rhinoceros", "zebra", "gazelle", "hyena", "buffalo", "giraffe",  "cheetah",      "leopard"};
    const int i = static_cast<int>(animal);
    return i >= 0 && i < 16 ? names[i] : std::string_view{};
}
