// The outfit panel's category tabs and item buttons: a tab shows its item list, a tap on an
// item dresses the figure in it and stores it at once, and the worn item's button is lit.
#pragma once

#include <utility>
#include <vector>

#include "garage/Category.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/math/Color.h"

namespace engine {
class Image;
}
class PersonCustomize;

class PersonCustomButtons : public engine::Behaviour {
public:
    using Images = std::vector<engine::Ref<engine::Image>>;

    // Authored with the scene.
    engine::Ref<PersonCustomize> personCustomize;
    std::vector<engine::Ref<engine::GameObject>> lists;                 // one item list panel per tab
    Images buttonsCategories;                                           // the tabs
    Images buttonsHats, buttonsClothes, buttonsBeards, buttonsGlasses;  // button i = item i
    engine::Color selectedBtnColor{1, 0.8f, 0.2f, 1};
    engine::Color unselectedBtnColor{1, 1, 1, 1};

    void OnBtnCategory(int catBtnNum);
    void OnBtnHat(int num) { OnBtnItem(Category::Hats, num); }
    void OnBtnCloth(int num) { OnBtnItem(Category::Clothes, num); }
    void OnBtnBeard(int num) { OnBtnItem(Category::Beards, num); }
    void OnBtnGlasses(int num) { OnBtnItem(Category::Glasses, num); }
    void OnBtnItem(Category c, int num);
    void SetBtnColor(const Images& buttons, int selectedIndex);
    const Images& Buttons(Category c) const;
    Images& Buttons(Category c) { return const_cast<Images&>(std::as_const(*this).Buttons(c)); }

    void Start() override;
};
