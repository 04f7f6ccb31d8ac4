// An image the game shows: a sprite on a marker or a UI image. It lives on the CPU, so it
// works headless; the GL render service uploads it the first time it is drawn and again
// after SetPixels.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Texture {
public:
    // RGBA8, top row first. An image whose pixels do not fill the size is replaced by one
    // white pixel, with a logged error.
    static std::shared_ptr<Texture> Create(int width, int height, std::vector<uint8_t> rgba,
                                           bool smooth = true);

    int width() const { return w; }   // pixels
    int height() const { return h; }  // pixels
    bool smooth() const { return filterSmooth; }
    const std::vector<uint8_t>& pixels() const { return rgba; }
    uint32_t version() const { return changes; }  // grows with every SetPixels
    // A tiled texture repeats over uvs past 0..1 (ground detail) and is filtered smaller with
    // distance, so it does not shimmer far off.
    bool tiled() const { return repeats; }
    void SetTiled(bool value) { repeats = value; }

    // Same rule as Create.
    void SetPixels(int width, int height, std::vector<uint8_t> rgba);

private:
    int w = 1, h = 1;
    bool filterSmooth = true;
    bool repeats = false;
    std::vector<uint8_t> rgba{255, 255, 255, 255};
    uint32_t changes = 0;
};

}  // namespace engine
