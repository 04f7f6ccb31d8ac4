// The settings screen on a canvas, hidden until opened: look sensitivity, music and
// effects volume, the mute and "Done".
#pragma once

#include "platform/engine/Engine.h"

class SettingsMenu;

namespace content {

SettingsMenu& BuildSettingsPanel(engine::GameObject& canvas);

}  // namespace content
