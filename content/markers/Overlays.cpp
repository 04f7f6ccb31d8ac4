/*
 * Makes the templates for the reward text and the claw strike, and paints the scratch pictures in
 * code instead of loading them. Nothing is created until a template's build function runs on a
 * root object. The claw's root carries the red flash itself, while the two scratches are child
 * objects handed to LionClaw, which shows them in turn. Both scratches come from the same painter,
 * one of them flipped.
 */
#include "content/markers/Overlays.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "hunt/FloatingMessages.h"
#include "hunt/LionClaw.h"
#include "platform/engine/Engine.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace content::markers {

namespace {

constexpr int kScratchSize = 64;  // pixels of a scratch picture

// Three parallel slashes from the top right to the bottom left, thinning out at both ends;
// `mirrored` runs them the other way for the second swipe.
std::shared_ptr<engine::Texture> Scratch(bool mirrored) {
    const int n = kScratchSize;
    std::vector<uint8_t> rgba(static_cast<size_t>(n * n * 4), 0);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Flipping the column before the sums lets one formula draw both directions: with 64
            // pixels, column 0 is treated as column 63.
            const int sx = mirrored ? n - 1 - x : x;
            float coverage = 0;
            for (int slash = -1; slash <= 1; ++slash) {
                // The slashes lie on sx + y - 63 = -14, 0 and 14, which puts them about 9.9 pixels
                // apart once measured square to the stroke.
                const float offset = static_cast<float>(slash) * 14;
                const float across =
                    std::abs(static_cast<float>(sx + y - (n - 1)) - offset) / std::sqrt(2.0f);
                // The value reaches 1 where sx and y differ by 48, so the width below falls to
                // zero there and the strokes end before the picture's corners.
                const float along = static_cast<float>(sx - y) / (n * 0.75f);  // -1..1 along the slash
                const float width = 3.0f * (1 - along * along);
                // Taking the largest value keeps a pixel at the strength of its nearest slash
                // instead of adding them up.
                if (width > 0 && across < width) coverage = std::max(coverage, 1 - across / width);
            }
            uint8_t* px = &rgba[static_cast<size_t>((y * n + x) * 4)];
            // The red is the same for clear pixels too; alpha alone gives the slashes their shape.
            px[0] = 120;
            px[1] = 8;
            px[2] = 8;
            // The gain of 1.6 makes a solid core with soft edges: at the middle of a slash, where
            // the width is 3, pixels within 1.125 of the line are fully opaque. Without the cap
            // the product could reach 408, which does not fit in a byte.
            px[3] = static_cast<uint8_t>(std::lround(255 * std::min(1.0f, coverage * 1.6f)));
        }
    return engine::Texture::Create(n, n, std::move(rgba));
}

engine::GameObject& ScratchImage(engine::GameObject& overlay, const char* name, bool mirrored,
                                 engine::Vector2 position) {
    engine::GameObject& o = engine::Engine::Current().CreateObject(name, &overlay.transform());
    o.AddComponent<engine::RectTransform>().Place({0.5f, 0.5f}, position, {420, 420});
    auto& image = o.AddComponent<engine::Image>();
    image.sprite = Scratch(mirrored);
    image.raycastTarget = false;
    o.SetActive(false);  // the strike shows them one after the other
    return o;
}

}  // namespace

engine::Template FloatingMessage() {
    return {"FloatingMessage", [](engine::GameObject& root) {
                root.AddComponent<engine::RectTransform>().Place({0.5f, 0.5f}, {0, 0}, {600, 80});
                auto& text = root.AddComponent<engine::Text>();
                text.fontSize = 48;
                text.fontStyle = engine::Font::Style::Bold;
                text.alignment = engine::TextAnchor::MiddleCenter;
                text.wrap = false;
                root.AddComponent<FloatingMessages>();
            }};
}

engine::Template ClawOverlay() {
    return {"ClawOverlay", [](engine::GameObject& root) {
                root.AddComponent<engine::RectTransform>().Stretch();
                auto& flash = root.AddComponent<engine::Image>();
                flash.color = {0.85f, 0, 0, 0.35f};
                flash.raycastTarget = false;  // the player can still reach the buttons under it
                auto& claw = root.AddComponent<LionClaw>();
                claw.image[0] = &ScratchImage(root, "Scratch1", false, {-140, 40});
                claw.image[1] = &ScratchImage(root, "Scratch2", true, {160, -30});
                // Hidden last, once the flash, the scratches and the strike component are all in
                // place.
                root.SetActive(false);
            }};
}

}  // namespace content::markers
