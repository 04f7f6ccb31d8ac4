// The item the hunter wears in one outfit category, stored under the category's key ("Hat",
// "Cloth", "Beard", "Glasses"). Written once for all four; PersonHat and its siblings say
// what their items are and how the figure wears one.
#pragma once

#include <string>
#include <string_view>

#include "garage/Category.h"
#include "platform/engine/Behaviour.h"

class PersonItem : public engine::Behaviour {
public:
    // Authored with the figure.
    int defaultItem = 0;  // the item open from the start

    virtual int Count() const = 0;  // items in the list
    Category category() const { return kind; }

    void Load();  // the stored item, or 0
    void Save();
    void Restore();  // Load, then Show
    void Show();     // the figure wears item mValue
    void Set(int num, bool save);
    int Get() const { return mValue; }

    void Awake() override;
    void DumpState(DumpFields& out) const override;

    // ---- run time ----
    int mValue = 0;              // the item worn
    const std::string key;       // the store key of the worn item
    const int defaultValue = 0;  // worn when nothing is stored

protected:
    PersonItem(Category c, std::string_view storeKey) : key(storeKey), kind(c) {}
    virtual void Wear(int num) = 0;  // num is within the list

private:
    Category kind;
};
