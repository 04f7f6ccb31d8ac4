/*
 * Builds overlay objects in code. Each builder creates an object, adds its RectTransform and then
 * what it shows, and returns a reference the caller can keep adjusting. Canvas makes the root, so
 * it comes first; the other builders hang their object under the parent they are given.
 */
#include "platform/ui/OverlayWidgets.h"

#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace engine::OverlayWidgets {

GameObject& Canvas(const std::string& name, Color backdrop) {
    Engine& e = Engine::Current();
    GameObject& root = e.CreateObject(name);
    e.DontDestroyOnLoad(root);
    // Keeps its default anchors and size, because layout gives a root canvas the whole screen
    // whatever they say.
    root.AddComponent<RectTransform>();
    root.AddComponent<engine::Canvas>().sortingOrder = kSortingOrder;
    root.AddComponent<Image>().color = backdrop;  // takes every touch, so the game under it hears none
    return root;
}

GameObject& Box(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size,
                Color color) {
    GameObject& o = Engine::Current().CreateObject(name, &parent.transform());
    // Place also puts the pivot at the anchor, so anchor {1, 1} with position {-10, -10} sets the
    // box's top right corner 10 reference pixels in from the parent's.
    o.AddComponent<RectTransform>().Place(anchor, position, size);
    o.AddComponent<Image>().color = color;
    return o;
}

Text& Label(GameObject& parent, const std::string& name, const std::string& text, Vector2 anchor,
            Vector2 position, Vector2 size, float fontSize, TextAnchor alignment) {
    GameObject& o = Engine::Current().CreateObject(name, &parent.transform());
    o.AddComponent<RectTransform>().Place(anchor, position, size);
    auto& t = o.AddComponent<Text>();
    t.text = text;
    t.fontSize = fontSize;
    t.alignment = alignment;
    return t;
}

Button& CloseButton(GameObject& parent, const std::string& name, const std::string& caption, Vector2 anchor,
                    Vector2 position, Vector2 size) {
    GameObject& o = Box(parent, name, anchor, position, size, {0.85f, 0.85f, 0.85f, 0.9f});
    GameObject& label = Engine::Current().CreateObject("Label", &o.transform());
    label.AddComponent<RectTransform>().Stretch();
    auto& t = label.AddComponent<Text>();
    t.text = caption;
    t.fontSize = size.y * 0.5f;
    t.color = Color::black();
    t.alignment = TextAnchor::MiddleCenter;
    // The button shares the object with the box's Image, which catches the touches and takes its
    // tint; the label's Text lets touches through.
    return o.AddComponent<Button>();
}

}  // namespace engine::OverlayWidgets
