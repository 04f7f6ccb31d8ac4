/*
 * Lays out the canvases, routes touches to buttons and sliders, and fills the frame's draw list.
 * Layout flattens the object trees into `nodes`, in draw order; Raycast walks that list backwards
 * to find what a finger touches, and BuildUi walks it forwards to draw. `presses` remembers which
 * control each finger went down on, from its landing until it ends or disappears. Run therefore
 * lays out before it routes, and BuildUi lays out again before drawing.
 */
#include "platform/ui/UiSystem.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/RenderService.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/WorldText.h"

namespace engine {

namespace {

// World texts keep the size they would have on a default canvas.
constexpr Vector2 kWorldTextReference{1280, 720};

bool Finished(TouchPhase p) {
    return p == TouchPhase::Ended || p == TouchPhase::Canceled;
}

}  // namespace

UiSystem::UiSystem() = default;
UiSystem::~UiSystem() = default;

UiSystem* UiSystem::Current() {
    Engine* e = Engine::CurrentOrNull();
    return e ? e->GetService<UiSystem>() : nullptr;
}

// Creates the service on first use, so the first canvas to be enabled brings it into being; it
// needs a running Engine.
UiSystem& UiSystem::Require() {
    if (UiSystem* ui = Current()) return *ui;
    return Engine::Current().AddService(std::make_unique<UiSystem>());
}

Vector2 UiSystem::ScreenSize() {
    // The input state's size comes first, so touches and layout share the same pixels; the
    // renderer's size and then the default stand in without it.
    if (const InputState* s = Input::State())
        return {static_cast<float>(s->screenWidth), static_cast<float>(s->screenHeight)};
    glm::ivec2 r =
        RenderService::Current() ? RenderService::Current()->ScreenSize() : RenderService::kDefaultScreen;
    return {static_cast<float>(r.x), static_cast<float>(r.y)};
}

void UiSystem::Remove(Canvas& c) {
    std::erase(canvases, &c);
}

void UiSystem::Remove(WorldText& t) {
    std::erase(worldTexts, &t);
}

const Font* UiSystem::DefaultFont(Font::Style style) {
    int i = style == Font::Style::Bold ? 1 : 0;
    // Each style is loaded on first request, and a failure is remembered, so a missing font is
    // logged once and not every frame. Callers must expect null.
    if (!fonts[i] && !fontFailed[i]) {
        RenderResult<std::shared_ptr<Font>> loaded = Font::LoadDefault(style);
        if (loaded) {
            fonts[i] = std::move(loaded.Value());
        } else {
            Debug::LogError("no font for the UI, texts stay blank: " + loaded.Error());
            fontFailed[i] = true;
        }
    }
    return fonts[i].get();
}

// ---------------------------------------------------------------- layout

void UiSystem::Layout() {
    nodes.clear();
    std::vector<Canvas*> order;
    for (Canvas* c : canvases) {
        const Transform* up = c->transform().parent();
        // A canvas inside another is laid out as part of it.
        if (up && up->gameObject().GetComponentInParent<Canvas>()) continue;
        order.push_back(c);
    }
    // Stable, so canvases with equal sortingOrder keep their order in `canvases` and do not swap
    // places between frames.
    std::stable_sort(order.begin(), order.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    Rect screen = Canvas::ScreenRect();
    for (Canvas* c : order)
        LayOut(c->gameObject(), screen, c->scaleFactor(), true);
}

// Adds an object's graphics before visiting its children, so children draw over their parent and
// later siblings over earlier ones. An inactive object drops its whole subtree, while a disabled
// graphic drops only itself.
void UiSystem::LayOut(GameObject& o, const Rect& parent, float scale, bool root) {
    if (!o.activeInHierarchy()) return;
    Rect rect = parent;
    float inner = scale;
    if (RectTransform* rt = o.GetComponent<RectTransform>()) {
        // A root canvas fills the screen, so its own anchors, size and local scale are not
        // applied.
        if (!root) {
            Vector3 s = o.transform().localScale();
            rect = rt->ComputeRect(parent, scale, {s.x, s.y});
            inner = scale * (s.x + s.y) * 0.5f;
        }
        rt->laidOut = rect;
    }
    for (const auto& c : o.Components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->isActiveAndEnabled())
            nodes.push_back({g, rect, scale});
    for (Transform* child : o.transform().Children())
        LayOut(child->gameObject(), rect, inner, false);
}

// ---------------------------------------------------------------- touches

UiSystem::Hit UiSystem::Raycast(Vector2 p) {
    // Back to front through the draw order, so the graphic drawn on top is asked first.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        Graphic* g = it->graphic.get();
        // `nodes` dates from the last layout, so a graphic may have been destroyed or disabled
        // since; both are checked again.
        if (!g || !g->raycastTarget || !g->isActiveAndEnabled() || !it->rect.Contains(p)) continue;
        bool fallThrough = false;
        // Climbs from the graphic to the nearest button or slider, stopping at a canvas, so a
        // touch on an icon inside a button reaches the button. A control that is not interactable
        // ends the climb and sends the search on to the next graphic below.
        for (Transform* t = &g->transform(); t; t = t->parent()) {
            GameObject& o = t->gameObject();
            if (Button* b = o.GetComponent<Button>()) {
                if (b->IsInteractable()) return {g, b, nullptr};
                fallThrough = true;
                break;
            }
            if (Slider* s = o.GetComponent<Slider>()) {
                if (s->IsInteractable()) return {g, nullptr, s};
                fallThrough = true;
                break;
            }
            if (o.GetComponent<Canvas>()) break;
        }
        // A graphic with no control above it still takes the touch, which is how a plain panel
        // shields what it covers.
        if (!fallThrough) return {g, nullptr, nullptr};
    }
    return {};
}

// Also true for a finger that landed on a plain panel, since Route records a press for every
// graphic hit.
bool UiSystem::IsPointerOverUi(int fingerId) const {
    return std::any_of(presses.begin(), presses.end(),
                       [&](const Press& p) { return p.fingerId == fingerId; });
}

void UiSystem::Route() {
    InputState* state = Input::State();
    if (!state) {
        presses.clear();
        return;
    }
    for (const Touch& touch : state->touches.Touches()) {
        auto press = std::find_if(presses.begin(), presses.end(),
                                  [&](const Press& p) { return p.fingerId == touch.fingerId; });
        if (touch.phase == TouchPhase::Began) {
            if (press != presses.end()) continue;
            Hit hit = Raycast(touch.position);
            // A touch that lands outside the UI is not recorded, so sliding onto a button later
            // does not press it.
            if (!hit.graphic) continue;
            presses.push_back({touch.fingerId, hit.button, hit.slider});
            if (hit.button) hit.button->PointerDown();
            if (hit.slider) hit.slider->DragTo(touch.position);
            continue;
        }
        if (press == presses.end()) continue;
        // Copied because erasing invalidates the iterator, and the press is needed below. Erasing
        // first also means the listeners called from here find the finger already released.
        Press p = *press;
        if (Finished(touch.phase)) presses.erase(press);
        if (Slider* s = p.slider.get()) s->DragTo(touch.position);
        if (Button* b = p.button.get(); b && Finished(touch.phase)) {
            const RectTransform* rt = b->GetComponent<RectTransform>();
            bool inside = !rt || rt->rect().Contains(touch.position);
            // Released before the click, so onClick listeners see isHeld() false. A canceled
            // touch, or one that ends outside the button, releases without clicking.
            b->PointerUp();
            if (touch.phase == TouchPhase::Ended && inside) b->Click();
        }
    }
    // A finger the input layer dropped without an end still lets go of its button.
    std::erase_if(presses, [&](const Press& p) {
        if (state->touches.Find(p.fingerId)) return false;
        if (Button* b = p.button.get()) b->PointerUp();
        return true;
    });
}

void UiSystem::Run(float /*dt*/) {
    Layout();
    Route();
}

// ---------------------------------------------------------------- drawing

void UiSystem::DrawWorldTexts(glm::vec2 screen, UiDrawList& out, int& order) {
    // Both axes count equally: a 2560 x 1440 screen gives scale 2, so a world text of size 24 is
    // drawn at 48.
    float scale = Canvas::ScaleFor({screen.x, screen.y}, kWorldTextReference, 0.5f);
    for (WorldText* w : worldTexts) {
        Vector3 at;
        if (w->text.empty() || !w->ScreenPosition(at)) continue;
        const Font* font = DefaultFont(w->fontStyle);
        if (!font) continue;
        UiText t;
        t.font = font;
        t.text = w->text;
        t.size = w->fontSize * scale;
        glm::vec2 box = MeasureText(*font, w->text, t.size);
        // Centres the box on the point and turns y-up into y-down: on a 720 high screen, a point
        // at y 500 with a box 40 high puts the top edge at 720 - 500 - 20 = 200.
        t.rect = {at.x - box.x / 2, screen.y - at.y - box.y / 2, box.x, box.y};
        t.color = {w->color.r, w->color.g, w->color.b, w->color.a};
        t.horizontal = HorizontalAlign::Center;
        t.vertical = VerticalAlign::Middle;
        t.wrap = false;
        t.order = order++;
        out.texts.push_back(t);
    }
}

void UiSystem::BuildUi(glm::vec2 screen, UiDrawList& out) {
    Layout();  // the game's Update may have moved, shown or hidden widgets since the input step
    // One counter runs through world texts and then widgets, so every widget gets a higher order
    // and draws over the world texts.
    int order = 0;
    DrawWorldTexts(screen, out, order);
    for (const Node& n : nodes) {
        Graphic* g = n.graphic.get();
        if (!g) continue;
        Color tint = Color::white();
        // Only a button on the graphic's own object tints it, so a label on a child object keeps
        // its own colour when the button is pressed.
        if (const Button* b = g->GetComponent<Button>(); b && (!b->targetGraphic || b->targetGraphic == g))
            tint = b->CurrentTint();
        UiEmit emit{out, *this, screen.y, n.scale, order++};
        g->Emit(n.rect, tint, emit);
    }
}

}  // namespace engine
