// The glasses the hunter wears, stored under "Glasses": one of the glasses on the figure's face, switched on
// alone.
#pragma once

#include "garage/PersonObjectItem.h"

class PersonGlasses : public PersonObjectItem {
public:
    PersonGlasses() : PersonObjectItem(Category::Glasses, "Glasses") {}

    std::vector<engine::Ref<engine::GameObject>>& glasses = items;  // authored: index = item number
    int& defaultGlasses = defaultItem;                              // authored: open from the start

    void SetGlasses(int num, bool save) { Set(num, save); }
    int GetGlasses() const { return Get(); }
};
