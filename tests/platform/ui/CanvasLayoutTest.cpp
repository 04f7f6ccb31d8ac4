// The canvas scales a 1280 x 720 layout to the screen; rect transforms place boxes in it;
// texts measure and draw at the scaled size.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/Text.h"

using namespace engine;

namespace {

class CanvasLayoutTest : public testing_support::UiTest {};

TEST_F(CanvasLayoutTest, ScalesTheReferenceLayoutToTheScreen) {
    struct Case {
        int width, height;
        float scale;  // the width and height ratios blended half and half
    };
    const Case cases[] = {
        {1280, 720, 1},
        {1920, 1080, 1.5f},
        {800, 480, 0.645497f},   // sqrt(0.625 * 0.6667): a little more than the width alone
        {1024, 768, 0.923760f},  // 4:3: sqrt(0.8 * 1.0667)
    };
    GameObject& canvas = MakeCanvas();
    // 30 px in from the bottom right corner, 180 x 72: a corner button of the HUD.
    GameObject& corner = Create("Corner", &canvas.transform());
    corner.AddComponent<RectTransform>().Place({1, 0}, {-30, 30}, {180, 72});
    // A bar across the top, stretched between 10% and 90% of the width, 40 px tall.
    GameObject& bar = Create("Bar", &canvas.transform());
    auto& barRect = bar.AddComponent<RectTransform>();
    barRect.anchorMin = {0.1f, 1};
    barRect.anchorMax = {0.9f, 1};
    barRect.pivot = {0.5f, 1};
    barRect.sizeDelta = {0, 40};
    // A child of the bar filling its left half.
    GameObject& fill = Create("Fill", &bar.transform());
    auto& fillRect = fill.AddComponent<RectTransform>();
    fillRect.anchorMin = {0, 0};
    fillRect.anchorMax = {0.5f, 1};
    fillRect.sizeDelta = {0, 0};

    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        SetScreen(c.width, c.height);
        Step();
        float s = c.scale;
        EXPECT_NEAR(canvas.GetComponent<Canvas>()->scaleFactor(), s, 1e-4);
        Rect r = corner.GetComponent<RectTransform>()->rect();
        EXPECT_NEAR(r.x, c.width - 30 * s - 180 * s, 1e-2);
        EXPECT_NEAR(r.y, 30 * s, 1e-2);
        EXPECT_NEAR(r.width, 180 * s, 1e-2);
        EXPECT_NEAR(r.height, 72 * s, 1e-2);
        Rect b = barRect.rect();
        EXPECT_NEAR(b.x, 0.1f * c.width, 1e-2);
        EXPECT_NEAR(b.width, 0.8f * c.width, 1e-2);
        EXPECT_NEAR(b.yMax(), c.height, 1e-2);
        EXPECT_NEAR(b.height, 40 * s, 1e-2);
        Rect f = fillRect.rect();
        EXPECT_NEAR(f.x, b.x, 1e-3);
        EXPECT_NEAR(f.y, b.y, 1e-3);
        EXPECT_NEAR(f.width, b.width / 2, 1e-3);
        EXPECT_NEAR(f.height, b.height, 1e-3);
        // Worked out on demand, the rectangles agree with the layout's.
        Rect again = fillRect.ScreenRect();
        EXPECT_NEAR(again.x, b.x, 1e-3);
        EXPECT_NEAR(again.width, b.width / 2, 1e-3);
    }
}

// Expand: the smaller ratio, so two corner buttons that clear each other at 1280 x 720 clear
// each other on a 20:9 phone and a 4:3 tablet too.
TEST_F(CanvasLayoutTest, ExpandKeepsTheWholeLayoutOnTheScreen) {
    GameObject& canvas = MakeCanvas();
    canvas.GetComponent<Canvas>()->screenMatchMode = Canvas::ScreenMatch::Expand;
    GameObject& top = Create("Top", &canvas.transform());
    top.AddComponent<RectTransform>().Place({1, 1}, {-20, -20}, {180, 340});  // top right, 340 tall
    GameObject& bottom = Create("Bottom", &canvas.transform());
    bottom.AddComponent<RectTransform>().Place({1, 0}, {-20, 20}, {180, 340});  // under it
    const struct {
        int width, height;
        float scale;
    } cases[] = {{1280, 720, 1}, {2400, 1080, 1.5f}, {2048, 1536, 1.6f}, {640, 720, 0.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        SetScreen(c.width, c.height);
        Step();
        EXPECT_NEAR(canvas.GetComponent<Canvas>()->scaleFactor(), c.scale, 1e-4);
        EXPECT_GE(top.GetComponent<RectTransform>()->rect().y,
                  bottom.GetComponent<RectTransform>()->rect().yMax());
    }
}

TEST_F(CanvasLayoutTest, LocalScaleShrinksAboutThePivot) {
    GameObject& canvas = MakeCanvas();
    GameObject& box = Create("Box", &canvas.transform());
    box.AddComponent<RectTransform>().Place({0.5f, 0.5f}, {0, 0}, {200, 100});
    box.transform().SetLocalScale({0.5f, 0.5f, 1});
    Step();
    EXPECT_EQ(box.GetComponent<RectTransform>()->rect(), Rect(590, 335, 100, 50));
}

TEST_F(CanvasLayoutTest, TextMeasuresAndDrawsAtTheCanvasScale) {
    GameObject& canvas = MakeCanvas();
    GameObject& o = Create("Status", &canvas.transform());
    o.AddComponent<RectTransform>().Place({0, 1}, {20, -20}, {400, 50});
    auto& text = o.AddComponent<Text>();
    text.text = "Hello hunter";
    text.fontSize = 32;
    const Font* font = text.ActiveFont();
    ASSERT_NE(font, nullptr);

    // The preferred width is the laid-out line's, grows with the size, and grows with the text.
    Vector2 size = text.PreferredSize();
    EXPECT_NEAR(size.x, MeasureText(*font, "Hello hunter", 32).x, 1e-3);
    EXPECT_GT(size.x, 100);
    text.fontSize = 64;
    EXPECT_NEAR(text.PreferredSize().x, 2 * size.x, 0.5f);
    text.fontSize = 32;
    Text shorter;
    shorter.text = "Hello";
    shorter.fontSize = 32;
    EXPECT_LT(shorter.PreferredSize().x, size.x);
    // Wrapped into a box narrower than the line, it takes two lines no wider than the box.
    TextLayout wrapped = LayoutText(*font, text.text, 32, {size.x * 0.7f, 200});
    EXPECT_EQ(wrapped.lines.size(), 2u);
    EXPECT_LE(wrapped.size.x, size.x * 0.7f);

    // On a 1920 x 1080 screen it draws one and a half times as big, in its box, y down.
    SetScreen(1920, 1080);
    UiDrawList list;
    ui->BuildUi({1920, 1080}, list);
    ASSERT_EQ(list.texts.size(), 1u);
    EXPECT_EQ(list.texts[0].text, "Hello hunter");
    EXPECT_NEAR(list.texts[0].size, 48, 1e-3);
    EXPECT_NEAR(list.texts[0].rect.x, 30, 1e-3);
    EXPECT_NEAR(list.texts[0].rect.y, 30, 1e-3);
    EXPECT_NEAR(list.texts[0].rect.z, 600, 1e-3);
}

TEST_F(CanvasLayoutTest, DrawsCanvasesInSortingOrderWithButtonTints) {
    GameObject& top = MakeCanvas("Top", 1);
    GameObject& base = MakeCanvas("Base", 0);
    Button& lower = MakeButton(base, "Lower", {0, 0});
    MakeBox(top, "Upper", {0, 0}, {10, 10}).GetComponent<Image>()->color = Color::red();
    lower.interactable = false;
    Step();
    UiDrawList list;
    ui->BuildUi({1280, 720}, list);
    ASSERT_EQ(list.quads.size(), 2u);
    EXPECT_LT(list.quads[0].order, list.quads[1].order);
    EXPECT_EQ(list.quads[0].color, glm::vec4(0.78f, 0.78f, 0.78f, 0.5f)) << "the disabled tint, drawn first";
    EXPECT_EQ(list.quads[1].color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(list.quads[1].rect, glm::vec4(0, 710, 10, 10)) << "y down from the top";
}

}  // namespace
