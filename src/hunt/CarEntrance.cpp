/*
 * Shows the enter button while an object with the player's tag is in the door's trigger and hides
 * it on leaving.
 */
#include "hunt/CarEntrance.h"

#include "hunt/GameController3.h"
#include "platform/physics/Collider.h"

void CarEntrance::ShowEnterButton(bool show) {
    // An assigned level wins over the shared instance; with neither, nothing happens.
    if (BoardingController* l = level ? level.get() : GameController3::Instance.get())
        l->ShowEnterButton(show);
}

void CarEntrance::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().CompareTag(playerTag)) ShowEnterButton(true);
}

void CarEntrance::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject().CompareTag(playerTag)) ShowEnterButton(false);
}
