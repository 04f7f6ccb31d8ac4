/*
 * Fills a texture's CPU-side pixels through one checked path shared by creation and later updates,
 * so a texture cannot hold a byte count that disagrees with its size.
 */
#include "platform/render/Texture.h"

#include <string>

#include "platform/engine/Debug.h"

namespace engine {

std::shared_ptr<Texture> Texture::Create(int width, int height, std::vector<uint8_t> rgba, bool smooth) {
    auto t = std::make_shared<Texture>();
    t->filterSmooth = smooth;
    t->SetPixels(width, height, std::move(rgba));
    return t;
}

void Texture::SetPixels(int width, int height, std::vector<uint8_t> pixels) {
    // Counted before the check, since a rejected image changes the pixels too.
    ++changes;
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * height * 4) {
        Debug::LogError("texture of " + std::to_string(width) + "x" + std::to_string(height) + " with " +
                        std::to_string(pixels.size()) + " bytes: shown as white");
        w = h = 1;
        rgba = {255, 255, 255, 255};
        return;
    }
    w = width;
    h = height;
    rgba = std::move(pixels);
}

}  // namespace engine
