// Named buttons (keyboard keys, mouse buttons, gamepad buttons) with the edges of this frame.
// A press and a release that arrive in the same frame are spread over two frames: down in
// this one, up in the next, so a quick tap is never lost.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

class ButtonStates {
public:
    void BeginFrame();  // clears this frame's edges and lands releases held over from the last
    void Press(std::string_view name);
    void Release(std::string_view name);
    void ReleaseAll();

    bool Held(std::string_view name) const;
    bool Down(std::string_view name) const;  // pressed in this frame
    bool Up(std::string_view name) const;    // released in this frame
    bool AnyHeld() const;
    bool AnyDown() const;

private:
    struct Entry {
        bool held = false;
        bool down = false;
        bool up = false;
        bool releaseNextFrame = false;
    };
    const Entry* Find(std::string_view name) const;
    std::map<std::string, Entry, std::less<>> entries;
};

}  // namespace engine
