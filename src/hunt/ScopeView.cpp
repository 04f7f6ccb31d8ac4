/*
 * Compares the rifle's zoom state with the last one applied each frame and switches the overlay,
 * crosshair and renderers only on a change, while the scope button is brought up to date every
 * frame. Disabling the component undoes an active scope view.
 */
#include "hunt/ScopeView.h"

#include "platform/packages/character/CharacterInput.h"
#include "platform/packages/character/CharacterMotor.h"
#include "platform/packages/character/Rifle.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {

void Show(engine::GameObject* o, bool on) {
    if (o && o->activeSelf() != on) o->SetActive(on);
}

}  // namespace

void ScopeView::LateUpdate() {
    engine::Rifle* gun = rifle.get();
    // Out of the car and with the rifle up only: the hunter's object is off while he drives.
    const bool on = gun && gun->gameObject().activeInHierarchy() && gun->zooming();
    // Comes before FollowButton, whose caption depends on the new state.
    if (on != scoped) SetScoped(on);
    FollowButton();
}

void ScopeView::OnDisable() {
    if (scoped) SetScoped(false);
}

void ScopeView::SetScoped(bool on) {
    scoped = on;
    Show(overlay.get(), on);
    Show(crosshair.get(), !on);
    if (on) {
        hidden.clear();
        // Only renderers that are on now are switched off and remembered, so leaving the scope
        // does not turn on parts that were already hidden.
        if (engine::Rifle* gun = rifle.get())
            for (engine::MeshRenderer* r : gun->gameObject().GetComponentsInChildren<engine::MeshRenderer>())
                if (r->enabled()) {
                    r->SetEnabled(false);
                    hidden.emplace_back(r);
                }
    } else {
        for (auto& r : hidden)
            if (r) r->SetEnabled(true);
        hidden.clear();
    }
}

void ScopeView::FollowButton() {
    engine::GameObject* btn = scopeBtn.get();
    engine::Rifle* gun = rifle.get();
    if (!btn || !gun) return;
    const auto* input = gun->GetComponent<engine::CharacterInput>();
    const auto* motor = gun->GetComponent<engine::CharacterMotor>();
    // Without an input component the button stays visible, and without a motor it stays pressable.
    Show(btn, !input || input->showWeapon);
    if (auto* button = btn->GetComponent<engine::Button>())
        button->interactable = !motor || motor->weaponReady;
    for (engine::Text* caption : btn->GetComponentsInChildren<engine::Text>(true)) {
        const char* wanted = scoped ? "Scope off" : "Scope";
        if (caption->text != wanted) caption->text = wanted;
    }
}
