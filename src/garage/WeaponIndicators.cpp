/*
 * Turns a weapon's three figures into the widths of their bars.
 */
#include "garage/WeaponIndicators.h"

#include "garage/WeaponCharacteristics.h"
#include "platform/engine/Transform.h"

namespace {
void Scale(const engine::Ref<engine::RectTransform>& bar, int value) {
    // Dividing by 100.0f keeps the fraction: 50 gives 0.5, where integer division would give 0.
    if (bar) bar->transform().SetLocalScale({static_cast<float>(value) / 100.0f, 1, 0});
}
}  // namespace

void WeaponIndicators::SetIndicators(const WeaponCharacteristics& weapon) {
    Scale(indicatorDamage, weapon.damage);
    Scale(indicatorSilence, weapon.silence);
    Scale(indicatorDistance, weapon.distance);
}
