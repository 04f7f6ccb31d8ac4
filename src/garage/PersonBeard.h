// The beard the hunter wears, stored under "Beard": one of the beards on the figure's chin, switched on
// alone.
#pragma once

#include "garage/PersonObjectItem.h"

class PersonBeard : public PersonObjectItem {
public:
    PersonBeard() : PersonObjectItem(Category::Beards, "Beard") {}

    std::vector<engine::Ref<engine::GameObject>>& beards = items;  // authored: index = item number
    int& defaultBeard = defaultItem;                               // authored: open from the start

    void SetBeard(int num, bool save) { Set(num, save); }
    int GetBeard() const { return Get(); }
};
