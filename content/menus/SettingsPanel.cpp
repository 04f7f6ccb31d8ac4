/*
 * Builds the settings box and connects its controls to a SettingsMenu component on the surrounding
 * panel. The links run both ways: listeners on the sliders and buttons call the component, and the
 * component holds pointers to the sliders, the mute caption and the panel. The panel is switched
 * off at the end, and the caller gets the component back to work with it.
 */
#include "content/menus/SettingsPanel.h"

#include <string>

#include "content/common/Ui.h"
#include "content/menus/MenuKit.h"
#include "menus/SettingsMenu.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"

namespace content {

using engine::GameObject;
using engine::Ref;

namespace {

// A labelled slider row: the track takes the drags, the fill and the handle follow.
engine::Slider& AddSliderRow(GameObject& box, const std::string& name, const std::string& caption, float y,
                             float min, float max) {
    AddLabel(box, name + "Lbl", caption, {0, 1}, {40, y}, {280, 56}, 30, engine::TextAnchor::MiddleLeft);
    // The offset of 14 is half the difference between the label's height of 56 and the track's 28,
    // which puts both on one centre line.
    GameObject& track = AddBox(box, name, {0, 1}, {330, y - 14}, {400, 28}, {0, 0, 0, 0.6f});
    GameObject& fill = AddBox(track, "Fill", {0, 0.5f}, {0, 0}, {0, 0}, kMenuAccent);
    auto& fillRect = *fill.GetComponent<engine::RectTransform>();
    // The fill is sized by its anchors: from the track's left edge to half its width, over the
    // full height. With sizeDelta and anchoredPosition at zero the rectangle matches the anchors
    // exactly, so an anchorMax.x of 0.5 on the 400 wide track gives 200.
    fillRect.anchorMin = {0, 0};
    fillRect.anchorMax = {0.5f, 1};
    fillRect.pivot = {0, 0.5f};
    fillRect.sizeDelta = {0, 0};
    fillRect.anchoredPosition = {0, 0};
    GameObject& handle = AddBox(track, "Handle", {0.5f, 0.5f}, {0, 0}, {30, 52}, {0.95f, 0.92f, 0.85f, 1});
    auto& slider = track.AddComponent<engine::Slider>();
    slider.minValue = min;
    slider.maxValue = max;
    slider.fillRect = &fillRect;
    slider.handleRect = handle.GetComponent<engine::RectTransform>();
    return slider;
}

}  // namespace

SettingsMenu& BuildSettingsPanel(GameObject& canvas) {
    GameObject& panel = AddScreenPanel(canvas, "SettingsPanel", {0, 0, 0, 0.6f});
    // Opaque: the pause menu under it must not show through.
    GameObject& box = AddBox(panel, "Box", {0.5f, 0.5f}, {0, 0}, {800, 520}, {0.03f, 0.05f, 0.03f, 1});
    AddLabel(box, "Title", "Settings", {0.5f, 1}, {0, -50}, {700, 70}, 48).fontStyle =
        engine::Font::Style::Bold;
    auto& menu = panel.AddComponent<SettingsMenu>();
    // The listeners outlive this function, so they capture a copy of this Ref instead of a
    // reference to a local. Each one tests it before calling the menu.
    const Ref<SettingsMenu> m(&menu);
    menu.panel = &panel;
    // Rows are 56 high and step down by 80, which leaves a gap of 24. The sensitivity range comes
    // from SettingsMenu's own limits, while the two volumes run from 0 to 1.
    menu.sensitivity = &AddSliderRow(box, "Sensitivity", "Look sensitivity", -120,
                                     SettingsMenu::kSensitivityMin, SettingsMenu::kSensitivityMax);
    menu.music = &AddSliderRow(box, "Music", "Music", -200, 0, 1);
    menu.effects = &AddSliderRow(box, "Effects", "Effects", -280, 0, 1);
    menu.sensitivity->onValueChanged.AddListener([m](float v) {
        if (m) m->SetSensitivity(v);
    });
    menu.music->onValueChanged.AddListener([m](float v) {
        if (m) m->SetMusic(v);
    });
    menu.effects->onValueChanged.AddListener([m](float v) {
        if (m) m->SetEffects(v);
    });
    auto& mute = AddButton(
        box, "MuteBtn", "Sound: on", {0.5f, 0}, {-160, 40}, {280, 80},
        [m] {
            if (m) m->ToggleMute();
        },
        kMenuButton);
    // The caption is a Text below the button, so it is looked up among the children. "Sound: on"
    // is only the wording it is built with.
    menu.muteLabel = mute.GetComponentInChildren<engine::Text>();
    AddButton(
        box, "DoneBtn", "Done", {0.5f, 0}, {160, 40}, {280, 80},
        [m] {
            if (m) m->Close();
        },
        kMenuButton);
    panel.SetActive(false);
    return menu;
}

}  // namespace content
