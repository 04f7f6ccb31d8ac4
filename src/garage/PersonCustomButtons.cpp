/*
 * Lights the image at the chosen index in a row and passes item taps on to the category's record,
 * which wears and stores the item. Start takes the lit buttons from the records, so those must
 * have loaded their values by then; PersonItem does so in Awake.
 */
#include "garage/PersonCustomButtons.h"

#include "garage/PersonCustomize.h"
#include "platform/ui/Image.h"

void PersonCustomButtons::Start() {
    // Only the tab's colour is set; which list panel shows is left as the scene has it.
    SetBtnColor(buttonsCategories, 0);
    if (!personCustomize) return;
    for (int c = 0; c < kCategoryCount; ++c)
        if (PersonItem* record = personCustomize->Record(static_cast<Category>(c)))
            SetBtnColor(Buttons(static_cast<Category>(c)), record->Get());
}

void PersonCustomButtons::OnBtnCategory(int catBtnNum) {
    SetBtnColor(buttonsCategories, catBtnNum);
    for (size_t i = 0; i < lists.size(); ++i)
        if (lists[i]) lists[i]->SetActive(static_cast<int>(i) == catBtnNum);
}

void PersonCustomButtons::OnBtnItem(Category c, int num) {
    if (personCustomize)
        if (PersonItem* record = personCustomize->Record(c)) record->Set(num, true);
    SetBtnColor(Buttons(c), num);
}

// An index outside the row, such as -1, leaves the whole row in the unselected colour.
void PersonCustomButtons::SetBtnColor(const Images& buttons, int selectedIndex) {
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i])
            buttons[i]->color = static_cast<int>(i) == selectedIndex ? selectedBtnColor : unselectedBtnColor;
}

const PersonCustomButtons::Images& PersonCustomButtons::Buttons(Category c) const {
    switch (c) {
        case Category::Hats:
            return buttonsHats;
        case Category::Clothes:
            return buttonsClothes;
        case Category::Beards:
            return buttonsBeards;
        // Shares the return below the switch, which must give a valid reference for whatever value
        // comes in.
        case Category::Glasses:
            break;
    }
    return buttonsGlasses;
}
