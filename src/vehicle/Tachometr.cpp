/*
 * Redraws the needle each frame from the last rpm stored; 4000 of 8000 gives 45 degrees, applied
 * as -45.
 */
#include "vehicle/Tachometr.h"

#include "platform/engine/GameObject.h"
#include "vehicle/NeedleAngle.h"

void Tachometr::Update() {
    transform().SetLocalEulerAngles(
        {0, 0, -NeedleAngle(currentRPM, topRPM, minAnglePointer, maxAnglePointer)});
}
