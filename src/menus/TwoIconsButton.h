// A button that flips between two icons (sound on and off, say).
#pragma once

#include <array>
#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace engine {
class Image;
class Texture;
}  // namespace engine

class TwoIconsButton : public engine::Behaviour {
public:
    std::array<std::shared_ptr<const engine::Texture>, 2> icon;  // authored
    engine::Ref<engine::Image> button;                           // the image on this object

    void ChangeIcons();  // the first icon after the second, the second after anything else
    void ResetIcons();   // the first icon

    void Start() override;
};
