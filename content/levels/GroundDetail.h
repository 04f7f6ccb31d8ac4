// The ground's close-up detail: a grey picture of grain, blotches and specks that repeats
// every few metres and multiplies the painted colours of the terrain (grass, dirt, sand and
// rock keep their own colours; the detail gives them a surface to look at up close).
#pragma once

#include <memory>

namespace engine {
class Texture;
}

namespace content {

inline constexpr float kGroundDetailTile = 6;      // world units one repeat of the picture covers
inline constexpr float kGroundDetailMean = 0.84f;  // its mean brightness, which the tint undoes

std::shared_ptr<engine::Texture> GroundDetailTexture();

}  // namespace content
