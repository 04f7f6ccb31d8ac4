/*
 * Lights the button of the weapon on show; a tap passes its number to the rack and then recolours
 * the row.
 */
#include "garage/WeaponButtons.h"

#include "garage/WeaponSet.h"
#include "platform/ui/Image.h"

void WeaponButtons::Start() {
    if (weaponSet) Highlight(weaponSet->currentWeapon);
}

void WeaponButtons::OnBtnWeapon(int num) {
    if (weaponSet) weaponSet->SetWeapon(num);
    Highlight(num);
}

void WeaponButtons::Highlight(int num) {
    // A number that matches no index leaves every button in the unselected colour.
    for (size_t i = 0; i < buttonsWeapons.size(); ++i)
        if (buttonsWeapons[i])
            buttonsWeapons[i]->color = static_cast<int>(i) == num ? selectedBtnColor : unselectedBtnColor;
}
