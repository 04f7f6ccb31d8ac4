/*
 * Builds UI objects in code, each helper creating a named object, giving it a RectTransform and
 * returning the object or its main component for further wiring. AddLabel and AddButton start from
 * AddBox, and AddButton puts its caption in a child through AddLabel. AddCanvas creates its object
 * in the given scene, while the others go through the current Engine and hang from their parent's
 * transform.
 */
#include "content/common/Ui.h"

#include <algorithm>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace content {

using engine::GameObject;

GameObject& AddCanvas(engine::Scene& scene, const std::string& name, int sortingOrder) {
    GameObject& canvas = scene.CreateObject(name);
    canvas.AddComponent<engine::RectTransform>();
    auto& c = canvas.AddComponent<engine::Canvas>();
    c.sortingOrder = sortingOrder;
    // Laid out for 1280 x 720: on a wider phone or a squarer tablet the layout must still
    // fit whole, or the corner buttons run into each other.
    c.screenMatchMode = engine::Canvas::ScreenMatch::Expand;
    return canvas;
}

GameObject& AddScreenPanel(GameObject& parent, const std::string& name, const engine::Color& color) {
    GameObject& panel = engine::Engine::Current().CreateObject(name, &parent.transform());
    panel.AddComponent<engine::RectTransform>().Stretch();
    if (color.a > 0) panel.AddComponent<engine::Image>().color = color;
    return panel;
}

GameObject& AddBox(GameObject& parent, const std::string& name, engine::Vector2 anchor,
                   engine::Vector2 position, engine::Vector2 size, const engine::Color& color) {
    GameObject& box = engine::Engine::Current().CreateObject(name, &parent.transform());
    box.AddComponent<engine::RectTransform>().Place(anchor, position, size);
    // A colour with zero alpha adds no Image, so a later GetComponent for one finds nothing on
    // such a box.
    if (color.a > 0) box.AddComponent<engine::Image>().color = color;
    return box;
}

engine::Text& AddLabel(GameObject& parent, const std::string& name, const std::string& text,
                       engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size, float fontSize,
                       engine::TextAnchor alignment, const engine::Color& color) {
    GameObject& box = AddBox(parent, name, anchor, position, size, engine::Color::clear());
    auto& label = box.AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.alignment = alignment;
    label.color = color;
    return label;
}

engine::Button& AddButton(GameObject& parent, const std::string& name, const std::string& caption,
                          engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                          std::function<void()> onClick, const engine::Color& color) {
    GameObject& box = AddBox(parent, name, anchor, position, size, color);
    // Big enough to read at a glance, small enough that a short word stays on one line.
    const float fontSize =
        std::min({size.y * 0.36f, 30.0f, size.x / (0.62f * std::max<float>(4, caption.size()))});
    // The smallest limit wins: a 150 x 56 button with 15 characters gets min(20.16, 30, 150 / 9.3
    // = 16.1). Counting at least four characters keeps an empty caption from dividing by zero.
    auto& caption_ = AddLabel(box, "Label", caption, {0.5f, 0.5f}, {0, 0}, size, fontSize);
    caption_.fontStyle = engine::Font::Style::Bold;
    auto& button = box.AddComponent<engine::Button>();
    // An empty std::function is left out, since calling one throws.
    if (onClick) button.onClick.AddListener(std::move(onClick));
    return button;
}

}  // namespace content
