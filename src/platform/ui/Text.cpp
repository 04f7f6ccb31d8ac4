/*
 * Hands a label to the draw list with its font, size and alignment settled. The label's own font
 * wins over the UI service's default for its style; with neither, nothing is drawn and the
 * measured size is zero.
 */
#include "platform/ui/Text.h"

#include "platform/render/TextLayout.h"
#include "platform/render/UiDrawList.h"
#include "platform/ui/UiSystem.h"

namespace engine {

namespace {

HorizontalAlign Horizontal(TextAnchor a) {
    // Relies on the order of TextAnchor, three columns to a row: MiddleRight is 5, so 5 % 3 = 2
    // gives Right here and 5 / 3 = 1 gives Middle in Vertical.
    switch (static_cast<int>(a) % 3) {
        case 0:
            return HorizontalAlign::Left;
        case 1:
            return HorizontalAlign::Center;
        default:
            return HorizontalAlign::Right;
    }
}

VerticalAlign Vertical(TextAnchor a) {
    switch (static_cast<int>(a) / 3) {
        case 0:
            return VerticalAlign::Upper;
        case 1:
            return VerticalAlign::Middle;
        default:
            return VerticalAlign::Lower;
    }
}

}  // namespace

const Font* Text::ActiveFont() const {
    if (font) return font.get();
    UiSystem* ui = UiSystem::Current();
    return ui ? ui->DefaultFont(fontStyle) : nullptr;
}

Vector2 Text::PreferredSize() const {
    const Font* f = ActiveFont();
    if (!f) return {};
    // Measured without the canvas scale, which keeps the result in reference pixels; Emit
    // multiplies by the scale.
    glm::vec2 s = MeasureText(*f, text, fontSize);
    return {s.x, s.y};
}

void Text::Emit(const Rect& rect, Color tint, UiEmit& emit) const {
    if (text.empty()) return;
    const Font* f = font ? font.get() : emit.ui.DefaultFont(fontStyle);
    if (!f) return;
    Color c = color * tint;
    UiText t;
    t.font = f;
    t.text = text;
    t.rect = emit.ToScreen(rect);
    t.size = fontSize * emit.scale;
    t.color = {c.r, c.g, c.b, c.a};
    t.horizontal = Horizontal(alignment);
    t.vertical = Vertical(alignment);
    t.wrap = wrap;
    t.order = emit.order;
    emit.out.texts.push_back(t);
}

}  // namespace engine
