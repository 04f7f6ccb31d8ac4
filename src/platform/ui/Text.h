// A label: text in its element's box, in the game's font, sized in reference pixels so it
// scales with the canvas. The headless dump shows the text of every Text.
#pragma once

#include <memory>
#include <string>

#include "platform/math/Vector2.h"
#include "platform/render/Font.h"
#include "platform/ui/Graphic.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

class Text : public Graphic {
public:
    // Authored by the UI builder.
    std::string text;
    float fontSize = 24;  // em size in reference pixels
    Font::Style fontStyle = Font::Style::Regular;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;            // break lines at spaces to fit the box width
    std::shared_ptr<Font> font;  // null: the game's font from the UI service

    Text() { raycastTarget = false; }  // labels let touches through to the button under them

    // Width and height of the text laid out on one line per '\n', in reference pixels; zero
    // when no font could be loaded.
    Vector2 PreferredSize() const;
    const Font* ActiveFont() const;

    bool DumpText(std::string& out) const override {
        out = text;
        return true;
    }
    void Emit(const Rect& rect, Color tint, UiEmit& emit) const override;
};

}  // namespace engine
