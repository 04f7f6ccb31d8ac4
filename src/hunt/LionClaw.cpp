/*
 * Plays a short claw strike whenever the object is enabled, with a coroutine that brings up two
 * images in turn and blinks this object's own Image.
 */
#include "hunt/LionClaw.h"

#include "platform/ui/Image.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& o) {
    if (o) o->SetActive(true);
}

}  // namespace

const engine::NameTable* LionClaw::Names() const {
    static const auto table =
        engine::NameTable::Of<LionClaw>([](auto& t) { t.Routine("ChangeImage", &LionClaw::ChangeImage); });
    return &table;
}

void LionClaw::OnEnable() {
    redFlash = GetComponent<engine::Image>();
    StartCoroutine("ChangeImage");
    Flash(false);
}

// Counted in kStepTime: first image and flash at 1, flash off at 2, second image and flash at 3,
// where the flash stays on.
engine::Routine LionClaw::ChangeImage() {
    co_await engine::WaitForSeconds(kStepTime);
    Flash(true);
    Show(image[0]);
    co_await engine::WaitForSeconds(kStepTime);
    Flash(false);
    co_await engine::WaitForSeconds(kStepTime);
    Show(image[1]);
    Flash(true);
}

void LionClaw::Flash(bool on) {
    if (redFlash) redFlash->SetEnabled(on);
}
