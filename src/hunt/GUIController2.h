// The small display of the older hunting levels: the pause layout, the car controls, the
// enter/exit button, the money text with its colour flash, and floating messages.
#pragma once

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/math/Color.h"

namespace engine {
class Text;
}

class GUIController2 : public engine::Behaviour {
public:
    // Authored with the level.
    engine::Ref<engine::GameObject> pauseGUI;
    engine::Ref<engine::GameObject> btnPause;
    engine::Ref<engine::GameObject> buttonsGUI;
    engine::Ref<engine::GameObject> pedalsGUI;
    engine::Ref<engine::GameObject> changeCamBtn;
    engine::Ref<engine::GameObject> enterExitBtn;
    engine::Ref<engine::GameObject> messagesGUI;  // floating messages go under this panel
    engine::Ref<engine::GameObject> money;        // the object with the money text
    engine::Template floatingMessages;

    void Pause(bool pause, bool showCarControls);
    void ShowCarControls(bool show);
    void ShowEnterExitCarBtn(bool show);
    void ShowMoney(const std::string& message);
    void ShowMoney(const std::string& message, const engine::Color& clr);  // flashes clr for a second
    void ShowFloatingMessage(const std::string& msg);

    void Awake() override;
    void OnDisable() override;
    const engine::NameTable* Names() const override;

    // Run-time state.
    engine::Ref<engine::Text> moneyText;

private:
    engine::Routine ChangeColor(engine::Color clr);

    // Flashes may overlap: the colour from before the first is the one put back, once the
    // last of them has run its second.
    int flashes = 0;
    engine::Color restoreColor = engine::Color::white();
};
