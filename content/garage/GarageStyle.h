// The garage screens' shared look: colours and the standard sizes of their buttons.
#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace content {

inline const engine::Color kGold{1, 0.86f, 0.35f, 1};
inline const engine::Color kAccent{0.15f, 0.45f, 0.2f, 0.9f};          // go on: buy, hunt, yes
inline const engine::Color kPanelTint{0, 0, 0, 0.55f};                 // behind lists and bars
inline const engine::Color kLockTint{0.05f, 0.05f, 0.08f, 0.5f};       // over a locked item
inline const engine::Color kItemLockTint{0.16f, 0.16f, 0.18f, 0.95f};  // over a locked outfit item
inline const engine::Color kSelected{1, 0.8f, 0.25f, 1};               // the worn, shown or open one
inline const engine::Color kUnselected{0.75f, 0.75f, 0.75f, 1};
inline const engine::Vector2 kBigButton{220, 84};

}  // namespace content
