// What the driver figure needs of the level it boards in: the player's vehicle, and someone
// to tell when it is seated and when the door is shut behind it; and what the car's door
// needs: the level's enter button. Both hunting level controllers offer it, so the figure
// and the door work in either kind of level without knowing which.
#pragma once

#include "platform/engine/Behaviour.h"

namespace engine {
class GameObject;
}

class BoardingController : public engine::Behaviour {
public:
    virtual engine::GameObject* Vehicle() const = 0;
    virtual void EnterCarLate() = 0;  // the figure is seated: driving starts
    virtual void ExitCarLate() = 0;   // the figure has shut the door from outside: walking resumes
    virtual void ShowEnterButton(bool show) = 0;  // the walker is at the door, or has walked away
};
