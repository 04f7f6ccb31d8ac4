// An outfit category whose items are objects on the figure (hats, beards, glasses): the
// worn one is switched on, the others off.
#pragma once

#include <vector>

#include "garage/PersonItem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

class PersonObjectItem : public PersonItem {
public:
    // Authored with the figure.
    std::vector<engine::Ref<engine::GameObject>> items;  // index = item number

    int Count() const override { return static_cast<int>(items.size()); }

protected:
    using PersonItem::PersonItem;
    void Wear(int num) override {
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i]) items[i]->SetActive(static_cast<int>(i) == num);
    }
};
