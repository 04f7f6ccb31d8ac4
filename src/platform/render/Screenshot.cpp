#include "platform/render/Screenshot.h"

#include <cerrno>
#include <cstring>

#include <stb_image_write.h>

namespace engine {

RenderStatus SavePng(const PixelImage& image, const std::string& path) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4)
        return RenderError{"cannot write " + path + ": no image to write"};
    errno = 0;
    // The rows are already top first, so stb's global flip switch stays off.
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
        std::string cause = errno ? std::strerror(errno) : "write failed";
        return RenderError{"cannot write " + path + ": " + cause};
    }
    return {};
}

}  // namespace engine
