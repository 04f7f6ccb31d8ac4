/*
 * Looks up its two texts and the number of markers once in Start, then works from those for the
 * rest of the scene. GotCheckPoint writes both texts before fading them, and keeps the marker's
 * name for LastCPname. Either text may be missing: the code that uses them checks first, so the
 * sound and the count go on without them. ShowGUI and HideGUI can also be reached by name, through
 * the table Names returns.
 */
#include "race/soundPlayer.h"

#include <fmt/format.h>

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "race/FadeOut.h"

namespace {

// Gives null when the parent, the child or its text component is missing, so Start needs no checks
// of its own.
engine::WorldText* TextOf(engine::GameObject* main, const char* child) {
    if (!main) return nullptr;
    engine::Transform* t = main->transform().Find(child);
    return t ? t->gameObject().GetComponent<engine::WorldText>() : nullptr;
}

// An Animator takes precedence; FadeOut is played only on an object without one.
void Fade(engine::WorldText* text) {
    if (!text) return;
    if (auto* animator = text->gameObject().GetComponent<engine::Animator>())
        animator->Play("fadeOut");
    else if (auto* fade = text->gameObject().GetComponent<FadeOut>())
        fade->Play();
}

}  // namespace

void soundPlayer::Start() {
    engine::Engine& e = engine::Engine::Current();
    engine::GameObject* main = e.Find("MAIN");
    count = TextOf(main, "chepointCounter");
    award = TextOf(main, "Award");
    // A course without markers counts against none.
    if (engine::GameObject* group = e.Find("CheckPoints")) cpAmount = group->transform().childCount();
    if (count) count->text.clear();
    if (award) award->text.clear();
}

void soundPlayer::GotCheckPoint(const std::string& checkPointName) {
    if (auto* source = GetComponent<engine::AudioSource>()) source->Play();
    const int word = engine::Random::Range(0, static_cast<int>(kAwards.size()));
    if (award) award->text = kAwards[static_cast<size_t>(word)];
    // Raised before the text is written, so the first of 12 markers reads "1 of 12".
    ++cpPickedUp;
    if (count) count->text = fmt::format("{} of {}", cpPickedUp, cpAmount);
    lastCPname = checkPointName;
    Fade(award.get());
    Fade(count.get());
}

void soundPlayer::Show(bool on) {
    if (count) count->gameObject().SetActive(on);
    if (award) award->gameObject().SetActive(on);
}

void soundPlayer::ShowGUI() {
    Show(true);
}

void soundPlayer::HideGUI() {
    Show(false);
}

const engine::NameTable* soundPlayer::Names() const {
    // Built on the first call and shared by all instances afterwards.
    static const auto table = engine::NameTable::Of<soundPlayer>([](auto& t) {
        t.Message("ShowGUI", &soundPlayer::ShowGUI);
        t.Message("HideGUI", &soundPlayer::HideGUI);
    });
    return &table;
}
