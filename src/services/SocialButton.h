// A game-services button of the menus. Its click is bound here and does nothing by itself:
// the scene's event list carries the actual call.
#pragma once

#include "platform/engine/Behaviour.h"

class SocialButton : public engine::Behaviour {
public:
    void OnClick();  // bound to the button
};
