// Scene-wide actions for buttons and event lists: scene loads, the time scale, addresses,
// analytics, quitting, the game services' screens, ads, the tutorial's hints and hiding the
// whole interface.
#pragma once

#include <string>

#include "platform/engine/Behaviour.h"

class Utils : public engine::Behaviour {
public:
    // ---- run time ----
    bool hide = false;  // GuiOff last hid the interface

    void LoadScene(const std::string& name);  // time scale 1, then the scene 2.1 s later
    void TimeScale(float scale);
    void OpenUrl(const std::string& url);
    void Analytics(const std::string& name);
    void Quit();
    void SetStatus(int value);
    void SignOut();
    void ShowAds();
    void ShowAds(int num);
    void OpenAchiv();
    void OpenLeadBoard();
    void ShowTutorial(int num);
    void HideTutorial(int num);
    void ShowGarageTutorial(int num);
    void HideGarageTutorial(int num);
    void RateGame();
    void GuiOff();

    const engine::NameTable* Names() const override;

private:
    engine::Routine LoadLater(std::string name);
};
