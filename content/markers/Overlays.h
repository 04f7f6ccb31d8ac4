// Screen pieces of a hunting level: the reward text that rises and fades, and the claw
// strike shown when an animal gets at the player.
#pragma once

#include "platform/engine/Scene.h"

namespace content::markers {

// One reward text, for the level controller's `floatingMessages`: it is placed under the
// controller's `messagesGUI` panel and starts from the panel's centre.
engine::Template FloatingMessage();

// The claw strike, for the level controller's `damagedGui`: a red flash over the whole
// screen and two scratches. It is made hidden; showing it plays the strike.
engine::Template ClawOverlay();

}  // namespace content::markers
