// A picture a camera draws into instead of the screen, such as the minimap's; a RawImage
// shows it. Only its size lives here: the GL render service makes the target when a camera
// first draws into it, and headless nothing is made at all.
#pragma once

namespace engine {

class RenderTexture {
public:
    RenderTexture(int width, int height) : w(width < 1 ? 1 : width), h(height < 1 ? 1 : height) {}

    int width() const { return w; }   // pixels
    int height() const { return h; }  // pixels

private:
    int w, h;
};

}  // namespace engine
