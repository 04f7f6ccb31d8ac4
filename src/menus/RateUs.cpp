/*
 * Start switches the component off when a yes is stored or delay is not positive; otherwise Update
 * counts delay down and opens the dialog. Both button handlers store an answer under RateUsUse,
 * report it and hide the dialog, and the next Start reads that answer.
 */
#include "menus/RateUs.h"

#include "menus/StorePage.h"
#include "platform/engine/Engine.h"
#include "platform/system/Analytics.h"
#include "platform/system/Application.h"
#include "progress/PrefArrays.h"
#include "progress/PrefKeys.h"

namespace {

void Event(const char* name) {
    if (auto* a = engine::Engine::Current().GetService<engine::Analytics>()) a->CustomEvent(name);
}

void Show(const engine::Ref<engine::GameObject>& o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

void RateUs::Start() {
    // A disabled component gets no Update, so the countdown never begins.
    if (PrefArrays::GetBool(PrefKeys::RateUsUse, false) || delay <= 0) SetEnabled(false);
}

void RateUs::Update() {
    if (ready) return;
    delay -= engine::Time::deltaTime();
    if (delay > 0) return;
    // Drops the last frame's overshoot, so delay ends at 0 and not below.
    delay = 0;
    ready = true;
    ShowDialog();  // once: ready stays set for the rest of the scene
}

void RateUs::ShowDialog() {
    Event("Dialog RateUs Show");
    Show(dialogRateUs, true);
}

void RateUs::OnBtnRateYes() {
    if (auto* app = engine::Engine::Current().GetService<engine::Application>())
        menus::OpenAddress(menus::StorePage(app->identifier));
    // Stored even when there was no Application service to open the page with.
    PrefArrays::SetBool(PrefKeys::RateUsUse, true);
    Event("Dialog RateUs Button Yes Pressed");
    Show(dialogRateUs, false);
}

void RateUs::OnBtnRateClose() {
    // False is also what Start assumes for a missing key, so a close counts like no answer yet.
    PrefArrays::SetBool(PrefKeys::RateUsUse, false);
    Event("Dialog RateUs Button Close Pressed");
    Show(dialogRateUs, false);
}

const engine::NameTable* RateUs::Names() const {
    static const auto table = engine::NameTable::Of<RateUs>([](auto& t) {
        t.Message("ShowDialog", &RateUs::ShowDialog);
        t.Message("OnBtnRateYes", &RateUs::OnBtnRateYes);
        t.Message("OnBtnRateClose", &RateUs::OnBtnRateClose);
    });
    return &table;
}

void RateUs::DumpState(DumpFields& out) const {
    out.emplace_back("ready", ready ? "true" : "false");
}
