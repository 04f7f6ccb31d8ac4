// The weapon rack's three bars: damage, silence and distance, each scaled along its width
// to the figure's share of 100.
#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"

class WeaponCharacteristics;

class WeaponIndicators : public engine::Behaviour {
public:
    // Authored with the scene: the bars' fills, pivoted at their left end.
    engine::Ref<engine::RectTransform> indicatorDamage, indicatorSilence, indicatorDistance;

    void SetIndicators(const WeaponCharacteristics& weapon);
};
