/*
 * Builds the touch controls of a level's displays, and the action that leaves for the menu. Each
 * builder adds objects under the given display and attaches the component that handles the input
 * or readout. The stick and the look area also get a HudTouchZone pointing back at their control.
 */
#include "content/common/HudControls.h"

#include "content/common/Ui.h"
#include "hunt/HudTouchZone.h"
#include "platform/audio/AudioListener.h"
#include "platform/packages/joystick/Joystick.h"
#include "platform/packages/joystick/TouchArea.h"
#include "platform/packages/vehicle/PedalButton.h"
#include "platform/packages/vehicle/SpeedText.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "services/AdsManager.h"

namespace content {

using engine::GameObject;
using engine::Vector2;

namespace {

// A pedal is a button plus an axis name and the value for it; two pedals on one axis with opposite
// signs, such as Gas 1 and Brake -1, make a pair.
void AddPedal(GameObject& display, const std::string& name, const std::string& caption, Vector2 anchor,
              Vector2 at, Vector2 size, const std::string& axis, float value) {
    auto& button = AddButton(display, name, caption, anchor, at, size);
    auto& pedal = button.gameObject().AddComponent<engine::PedalButton>();
    pedal.axis = axis;
    pedal.value = value;
}

}  // namespace

void AddPedals(GameObject& display) {
    // Offsets on the right are negative, inward from the corner. Gas and Brake are 160 apart and
    // 140 wide, leaving 20 between them.
    AddPedal(display, "GasBtn", "Gas", {1, 0}, {-40, 40}, {140, 190}, "Vertical", 1);
    AddPedal(display, "BrakeBtn", "Brake", {1, 0}, {-200, 40}, {140, 130}, "Vertical", -1);
    AddPedal(display, "LeftBtn", "<", {0, 0}, {40, 40}, {150, 130}, "Horizontal", -1);
    AddPedal(display, "RightBtn", ">", {0, 0}, {210, 40}, {150, 130}, "Horizontal", 1);
}

void AddSpeedText(GameObject& display) {
    auto& speed = AddLabel(display, "SpeedText", "0 km/h", {0.5f, 0}, {0, 40}, {260, 60}, 36);
    speed.fontStyle = engine::Font::Style::Bold;
    speed.gameObject().AddComponent<engine::SpeedText>();
}

void AddMoveStick(GameObject& display) {
    GameObject& base = AddBox(display, "MoveStick", {0, 0}, {40, 40}, {220, 220}, {1, 1, 1, 0.18f});
    // The knob is a child of the base, centred on it, so moving the base takes both along.
    GameObject& stick = AddBox(base, "Stick", {0.5f, 0.5f}, {0, 0}, {90, 90}, {1, 1, 1, 0.45f});
    auto& joystick = base.AddComponent<engine::Joystick>();
    joystick.baseImage = &base;
    joystick.stickImage = &stick;
    base.AddComponent<HudTouchZone>().joystick = &joystick;
}

void AddLookArea(GameObject& display) {
    // The right half of the screen turns drags into looking around.
    GameObject& area = engine::Engine::Current().CreateObject("LookArea", &display.transform());
    auto& rect = area.AddComponent<engine::RectTransform>();
    // The anchors span x 0.5 to 1 and the full height, and a zero sizeDelta adds nothing to that,
    // so the area follows the display at any size.
    rect.anchorMin = {0.5f, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    auto& look = area.AddComponent<engine::TouchArea>();
    look.sensitivity = 0.12f;
    area.AddComponent<HudTouchZone>().lookArea = &look;
}

std::function<void()> LeaveToMenu(const std::string& fallbackScene) {
    // The name is captured by copy, since the caller's string may be gone when this runs; the
    // engine is looked up only then.
    return [fallbackScene] {
        auto& e = engine::Engine::Current();
        // Time scale and audio pause are not part of a scene, so they are reset before the next
        // one loads.
        engine::Time::SetTimeScale(1);
        engine::AudioListener::SetPause(false);
        if (AdsManager::Instance) AdsManager::Instance->ShowAds();
        e.LoadScene(e.HasScene("menu") ? "menu" : fallbackScene);
    };
}

}  // namespace content
