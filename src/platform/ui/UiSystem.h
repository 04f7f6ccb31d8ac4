// The UI service: lays out every canvas once before input is routed and again before it is
// drawn, sends touches to the widgets, and hands the GL render service what to draw.
//
// Pointer routing. Each touch that begins goes to the topmost graphic under it that takes
// touches (raycastTarget): canvases by sortingOrder, then later in the hierarchy over
// earlier. The button or slider on that graphic's object or above it gets the touch; if it
// is not interactable the touch falls through to the next graphic down. A graphic with no
// button or slider above it (a panel) swallows the touch. A pressed button stays held until
// its finger lifts, and clicks if the finger lifts inside it; a slider follows its finger.
// The mouse is touch 0, so a desktop click works the same way.
//
// Add it after the Input service, so it routes this frame's touches.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Service.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/render/Font.h"
#include "platform/render/UiDrawList.h"

namespace engine {

class Button;
class Canvas;
class GameObject;
class Graphic;
class Slider;
class WorldText;

class UiSystem : public Service, public UiDrawSource {
public:
    UiSystem();
    ~UiSystem() override;

    static UiSystem* Current();  // the running engine's, or null
    static UiSystem& Require();  // the running engine's, added if missing
    // Pixels the UI lays out in: the input's screen, else the render service's, else 1280 x 720.
    static Vector2 ScreenSize();

    void Add(Canvas& c) { canvases.push_back(&c); }
    void Remove(Canvas& c);
    void Add(WorldText& t) { worldTexts.push_back(&t); }
    void Remove(WorldText& t);

    // The game's font in that style, loaded on first use; null (logged once) when missing.
    const Font* DefaultFont(Font::Style style = Font::Style::Regular);

    // The topmost graphic under the point that would take a touch there, and the widget
    // it goes to (either may be null: a panel has no widget).
    struct Hit {
        Graphic* graphic = nullptr;
        Button* button = nullptr;
        Slider* slider = nullptr;
    };
    Hit Raycast(Vector2 screenPoint);
    // Whether that finger went down on the UI (look drags and the world leave it alone).
    bool IsPointerOverUi(int fingerId) const;

    ServicePhase Phase() const override { return ServicePhase::Ui; }
    void Run(float dt) override;  // lay out, then route this frame's touches
    void BuildUi(glm::vec2 screenSize, UiDrawList& out) override;

private:
    struct Node {
        Ref<Graphic> graphic;
        Rect rect;    // screen pixels, y up
        float scale;  // of its canvas
    };
    struct Press {
        int fingerId;
        Ref<Button> button;  // both empty: the finger went down on a panel
        Ref<Slider> slider;
    };
    void Layout();
    void LayOut(GameObject& o, const Rect& parent, float scale, bool root);
    void Route();
    void DrawWorldTexts(glm::vec2 screen, UiDrawList& out, int& order);

    std::vector<Canvas*> canvases;  // live, in the order they went live
    std::vector<WorldText*> worldTexts;
    std::vector<Node> nodes;  // last layout, in draw order
    std::vector<Press> presses;
    std::shared_ptr<Font> fonts[2];
    bool fontFailed[2] = {false, false};
};

}  // namespace engine
