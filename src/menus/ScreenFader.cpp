/*
 * Update moves the image's colour towards a target each frame: colorBlack while up is set,
 * colorWhite once ShowLogo has cleared it. When the fade-out has brought the alpha close to 0, it
 * shows the loading panel and loads nextLevelName. From then on loading stops Update early, so the
 * load is asked for once.
 */
#include "menus/ScreenFader.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"

namespace {

uint8_t LerpByte(uint8_t a, uint8_t b, float t) {
    return static_cast<uint8_t>(static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t);
}

engine::Color32 Lerp(engine::Color32 a, engine::Color32 b, float t) {
    // The caller's t grows with the clock and passes 1; unclamped, a channel could leave the range
    // of a byte.
    t = std::clamp(t, 0.0f, 1.0f);
    return {LerpByte(a.r, b.r, t), LerpByte(a.g, b.g, t), LerpByte(a.b, b.b, t), LerpByte(a.a, b.a, t)};
}

}  // namespace

void ScreenFader::Awake() {
    image = GetComponent<engine::Image>();
    if (image) image->color = colorWhite.ToColor();
    Invoke("ShowLogo", showLogoDelay);
}

void ScreenFader::ShowLogo() {
    up = false;
}

void ScreenFader::Update() {
    if (!image || loading) return;
    // The clock is absolute: the fade-in is whole 1 / fadeSpeed seconds after the start, and
    // the fade-out, already late by then, finishes in its first frame.
    const float t = fadeSpeed * engine::Time::realtimeSinceStartup();
    const engine::Color32 now = engine::Color32::FromColor(image->color);
    // Starts from the colour now on the image, so each frame's step builds on the last.
    const engine::Color32 next = Lerp(now, up ? colorBlack : colorWhite, t);
    image->color = next.ToColor();
    // In bytes, an alpha of 2 (about 0.008) is low enough to go on, 3 (about 0.012) is not.
    if (up || next.a / 255.0f > 0.01f || nextLevelName.empty()) return;
    if (loadingPanel) loadingPanel->SetActive(true);
    loading = true;
    engine::Engine::Current().LoadScene(nextLevelName);
}

const engine::NameTable* ScreenFader::Names() const {
    static const auto table =
        engine::NameTable::Of<ScreenFader>([](auto& t) { t.Message("ShowLogo", &ScreenFader::ShowLogo); });
    return &table;
}

void ScreenFader::DumpState(DumpFields& out) const {
    out.emplace_back("up", up ? "true" : "false");
}
