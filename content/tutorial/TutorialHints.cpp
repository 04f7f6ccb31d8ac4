/*
 * Makes the tutorial's hint dialogs and arrows on a canvas, named by phase and switched off, so
 * the caller decides when each is shown. An arrow takes its place from its target's layout at the
 * moment it is built and does not follow later moves.
 */
#include "content/tutorial/TutorialHints.h"

#include <fmt/format.h>

#include "content/common/Ui.h"
#include "content/menus/MenuKit.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace content {

using engine::GameObject;
using engine::Vector2;

GameObject& AddHintDialog(GameObject& canvas, int phase, const std::string& text,
                          std::function<void()> onOk) {
    const float height = onOk ? 180 : 120;
    GameObject& dlg =
        AddBox(canvas, fmt::format("TutorDlg {}", phase), {0.5f, 1}, {0, -110}, {720, height}, kMenuPanel);
    AddLabel(dlg, "Text", text, {0.5f, 1}, {0, -10}, {680, 100}, 28);
    // The callback is moved away here, so the height above has to be chosen before this line.
    if (onOk) AddButton(dlg, "OkBtn", "OK", {0.5f, 0}, {0, 14}, {170, 60}, std::move(onOk), kMenuButton);
    dlg.SetActive(false);
    return dlg;
}

GameObject& AddHintArrow(GameObject& canvas, int phase, GameObject& target, ArrowSide side) {
    // Indexed by ArrowSide, as is the offsets table below; a change to the enum's order must be
    // made in both.
    static const char* const glyph[] = {"\u2193", "\u2191", "\u2192", "\u2190"};  // points at the target
    const auto* t = target.GetComponent<engine::RectTransform>();
    auto& label = AddLabel(canvas, fmt::format("TutorArrow {}", phase), glyph[static_cast<int>(side)],
                           {0.5f, 0.5f}, {0, 0}, {60, 60}, 60, engine::TextAnchor::MiddleCenter, kMenuAccent);
    label.fontStyle = engine::Font::Style::Bold;
    auto& r = *label.GetComponent<engine::RectTransform>();
    if (t) {
        // Same anchor as the target, so the arrow stays by it on every screen shape.
        r.anchorMin = r.anchorMax = t->anchorMin;
        const Vector2 size = t->sizeDelta;
        // Finds the target's middle whatever its pivot: at (-20, 20) with pivot (1, 0) and size
        // 100 x 60 it is (-70, 50), and an arrow Above goes to y = 50 + 30 + 32 = 112.
        const Vector2 centre =
            t->anchoredPosition + Vector2{(0.5f - t->pivot.x) * size.x, (0.5f - t->pivot.y) * size.y};
        const float gap = 32;  // fits the narrowest space between two buttons
        const Vector2 offsets[] = {
            {0, size.y / 2 + gap}, {0, -size.y / 2 - gap}, {-size.x / 2 - gap, 0}, {size.x / 2 + gap, 0}};
        r.pivot = {0.5f, 0.5f};
        r.anchoredPosition = centre + offsets[static_cast<int>(side)];
    }
    label.gameObject().SetActive(false);
    return label.gameObject();
}

}  // namespace content
