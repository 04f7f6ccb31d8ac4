// The hat the hunter wears, stored under "Hat": one of the hats on the figure's head, switched on alone.
#pragma once

#include "garage/PersonObjectItem.h"

class PersonHat : public PersonObjectItem {
public:
    PersonHat() : PersonObjectItem(Category::Hats, "Hat") {}

    std::vector<engine::Ref<engine::GameObject>>& hats = items;  // authored: index = item number
    int& defaultHat = defaultItem;                               // authored: open from the start

    void SetHat(int num, bool save) { Set(num, save); }
    int GetHat() const { return Get(); }
};
