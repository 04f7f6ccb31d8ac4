#include "hunt/CarEntrance.h"

#include "hunt/GameController3.h"
#include "platform/physics/Collider.h"

namespace {
void ShowEnterButton(bool show) {
    if (GameController3::Instance && GameController3::Instance->enterCarBtn)
        GameController3::Instance->enterCarBtn->SetActive(show);
}
}  // namespace

void CarEntrance::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().CompareTag(playerTag)) ShowEnterButton(true);
}

void CarEntrance::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject().CompareTag(playerTag)) ShowEnterButton(false);
}
