/*
 * Passes both button presses to the current GameController3, and drops them when there is none.
 */
#include "hunt/ButtonUtils.h"

#include "hunt/GameController3.h"

void ButtonUtils::EnterCar() {
    if (GameController3::Instance) GameController3::Instance->EnterCar();
}

void ButtonUtils::ExitCar() {
    if (GameController3::Instance) GameController3::Instance->ExitCar();
}
