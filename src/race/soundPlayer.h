// The course's announcer, on "Main Camera" (whose audio source holds its sound): each marker
// collected plays the sound, shows a random word of praise and the running count ("3 of 12")
// on the texts "Award" and "chepointCounter" under "MAIN", and fades them out.
#pragma once

#include <array>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/ui/WorldText.h"

class soundPlayer : public engine::Behaviour {
public:
    static constexpr std::array<const char*, 11> kAwards = {"Awesome",     "Amazing", "Bang-up", "Great",
                                                            "Groovy",      "Not Bad", "Good",    "Hot",
                                                            "Good Enough", "Super",   "You Rock"};

    void GotCheckPoint(const std::string& checkPointName);
    void ShowGUI();
    void HideGUI();
    const std::string& LastCPname() const { return lastCPname; }

    void Start() override;
    const engine::NameTable* Names() const override;

private:
    void Show(bool on);

    // ---- run time ----
    engine::Ref<engine::WorldText> count, award;  // "chepointCounter" and "Award" under "MAIN"
    int cpAmount = 0;                             // children of "CheckPoints"
    int cpPickedUp = 0;                           // markers collected so far
    std::string lastCPname = "StartPoint";
};
