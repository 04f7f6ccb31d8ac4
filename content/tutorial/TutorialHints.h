// The tutorial's hint dialogs and their arrows on the level's canvas.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/Engine.h"

namespace content {

// A dialog at the top of the screen; with `onOk`, an OK button under its text.
engine::GameObject& AddHintDialog(engine::GameObject& canvas, int phase, const std::string& text,
                                  std::function<void()> onOk = {});

enum class ArrowSide { Above, Below, Left, Right };  // where the arrow stands, pointing at it

// A big arrow beside a HUD element laid out on a full-screen panel of the same canvas.
engine::GameObject& AddHintArrow(engine::GameObject& canvas, int phase, engine::GameObject& target,
                                 ArrowSide side);

}  // namespace content
