/*
 * Drains SDL's event queue once a frame and translates it into the named keys, touches, sticks and
 * triggers of InputState. SDL coordinates have y down from the top, so positions pass through
 * ToScreen to get the bottom-left origin the game uses. The left mouse button is also fed to the
 * touch tracker as a touch, while the mouse events SDL makes up from fingers are dropped so a
 * finger is not counted twice. One gamepad is followed at a time. Quit, resize and fullscreen
 * requests go out through callbacks, called from inside Poll.
 */
#include "platform/input/SdlInputSource.h"

#include <SDL.h>

#include <algorithm>
#include <string>
#include <unordered_map>

#include <fmt/format.h>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/input/InputState.h"

namespace engine {

namespace {

constexpr float kTriggerPressed = 0.5f;  // a trigger pulled past half way counts as a button

// "Left Shift" -> "left shift"; the phone's back key is the escape key.
std::string KeyName(SDL_Keycode key) {
    if (key == SDLK_AC_BACK) return "escape";
    std::string name = SDL_GetKeyName(key);
    // Only the ASCII capitals are lowered; other bytes of SDL's UTF-8 name pass through unchanged.
    for (char& c : name)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return name;
}

const char* PadButtonName(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return "a";
        case SDL_CONTROLLER_BUTTON_B:
            return "b";
        case SDL_CONTROLLER_BUTTON_X:
            return "x";
        case SDL_CONTROLLER_BUTTON_Y:
            return "y";
        case SDL_CONTROLLER_BUTTON_BACK:
            return "back";
        case SDL_CONTROLLER_BUTTON_GUIDE:
            return "guide";
        case SDL_CONTROLLER_BUTTON_START:
            return "start";
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return "left stick";
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return "right stick";
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return "left shoulder";
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return "right shoulder";
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return "dpad up";
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return "dpad down";
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return "dpad left";
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return "dpad right";
        default:
            // Buttons without a name here give null, and Poll then ignores their events.
            return nullptr;
    }
}

std::string MouseButtonName(int sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return "mouse 0";
        case SDL_BUTTON_RIGHT:
            return "mouse 1";
        case SDL_BUTTON_MIDDLE:
            return "mouse 2";
        default:
            // SDL counts left 1, middle 2, right 3, so the first three are mapped by hand to swap
            // middle and right. Further buttons just shift down by one: SDL's 4 becomes "mouse 3".
            return "mouse " + std::to_string(sdlButton - 1);
    }
}

float AxisValue(Sint16 v) {
    // Sint16 reaches -32768, which divided by 32767 is slightly below -1, hence the clamp.
    return std::clamp(static_cast<float>(v) / 32767.0f, -1.0f, 1.0f);
}

}  // namespace

struct SdlInputSource::Impl {
    // These two flags record which subsystems started, so the destructor shuts down only those.
    bool events = false;
    bool controllers = false;
    // Window size in pixels, kept current by resize events because ToScreen and the finger
    // positions are worked out from it.
    int width = 0, height = 0;
    bool sizeSent = false;
    SDL_GameController* pad = nullptr;
    // SDL's instance id of the open pad, or -1 with none; button and axis events from other pads
    // are filtered out by it.
    SDL_JoystickID padId = -1;
    std::unordered_map<SDL_FingerID, int> fingers;  // SDL's finger -> our finger id
    int mouseFinger = -1;                           // the finger the held left button is, or -1

    // Flips y within the pixel rows: with a height of 720, the top row 0 becomes 719 and the
    // bottom row 719 becomes 0.
    Vector2 ToScreen(float x, float y) const { return {x, static_cast<float>(height - 1) - y}; }

    void ClosePad(InputState& state) {
        if (!pad) return;
        SDL_GameControllerClose(pad);
        pad = nullptr;
        padId = -1;
        // No more events will come from a closed pad, so whatever was held or tilted has to be let
        // go here or it would stay that way.
        state.padButtons.ReleaseAll();
        state.rawSticks[0] = state.rawSticks[1] = {};
        state.triggers[0] = state.triggers[1] = 0;
    }
};

SdlInputSource::SdlInputSource(int screenWidth, int screenHeight) : sdl(std::make_unique<Impl>()) {
    sdl->width = screenWidth;
    sdl->height = screenHeight;
    // A failure is logged and not fatal. Without events Poll delivers only the window size;
    // without controllers the keyboard, mouse and touch still work.
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) == 0)
        sdl->events = true;
    else
        Debug::LogWarning(fmt::format("Input: SDL events are unavailable ({}); no input", SDL_GetError()));
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0)
        sdl->controllers = true;
    else
        Debug::LogWarning(fmt::format("Input: game controllers are unavailable ({})", SDL_GetError()));
}

SdlInputSource::~SdlInputSource() {
    // The pad is closed before the subsystem it belongs to is shut down.
    if (sdl->pad) SDL_GameControllerClose(sdl->pad);
    if (sdl->controllers) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (sdl->events) SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

bool SdlInputSource::started() const {
    return sdl->events;
}

void SdlInputSource::Poll(InputState& state, float /*dt*/) {
    Impl& s = *sdl;
    // The constructor has no InputState to write to, so the starting size is handed over in the
    // first Poll. This comes before the events check, so the size arrives even when SDL events
    // failed to start.
    if (!s.sizeSent) {
        state.screenWidth = s.width;
        state.screenHeight = s.height;
        s.sizeSent = true;
    }
    if (!s.events) return;
    auto requestQuit = [this] {
        // A window close and SDL_QUIT can both arrive for one exit. The flag is set before the
        // calls below, so the engine and onQuit are told once.
        if (quit) return;
        quit = true;
        if (Engine* e = Engine::CurrentOrNull()) e->Quit();
        if (onQuit) onQuit();
    };
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        switch (ev.type) {
            case SDL_QUIT:
                requestQuit();
                break;
            case SDL_WINDOWEVENT:
                if (ev.window.event == SDL_WINDOWEVENT_CLOSE) {
                    requestQuit();
                } else if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    // Stored before the later events of this loop are handled, so their positions
                    // are converted with the new size.
                    s.width = ev.window.data1;
                    s.height = ev.window.data2;
                    state.screenWidth = s.width;
                    state.screenHeight = s.height;
                    if (onResize) onResize(s.width, s.height);
                }
                break;
            case SDL_KEYDOWN:
                // Skips the system's key repeat; otherwise holding F11 would keep toggling
                // fullscreen.
                if (ev.key.repeat) break;
                if (ev.key.keysym.sym == SDLK_F11 && onToggleFullscreen) onToggleFullscreen();
                state.keys.Press(KeyName(ev.key.keysym.sym));
                break;
            case SDL_KEYUP:
                state.keys.Release(KeyName(ev.key.keysym.sym));
                break;
            case SDL_MOUSEMOTION:
                if (ev.motion.which == SDL_TOUCH_MOUSEID) break;  // a finger already seen as a touch
                state.mousePosition =
                    s.ToScreen(static_cast<float>(ev.motion.x), static_cast<float>(ev.motion.y));
                // Moves the touch only while the left button holds one; plain hovering changes
                // just mousePosition.
                if (s.mouseFinger >= 0) state.touches.Move(s.mouseFinger, state.mousePosition);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (ev.button.which == SDL_TOUCH_MOUSEID) break;
                bool down = ev.type == SDL_MOUSEBUTTONDOWN;
                state.mousePosition =
                    s.ToScreen(static_cast<float>(ev.button.x), static_cast<float>(ev.button.y));
                std::string name = MouseButtonName(ev.button.button);
                if (down && ev.button.button == SDL_BUTTON_LEFT) state.mouseFromTouch = false;
                if (down)
                    state.keys.Press(name);
                else
                    state.keys.Release(name);
                // From here on only the left button counts, as it alone acts as a touch.
                if (ev.button.button != SDL_BUTTON_LEFT) break;
                // The mouseFinger checks pair each Begin with one End: a second down does not
                // start another touch, and an up with no touch open is ignored.
                if (down && s.mouseFinger < 0) {
                    s.mouseFinger = state.touches.Begin(state.mousePosition, 0);
                } else if (!down && s.mouseFinger >= 0) {
                    state.touches.End(s.mouseFinger, state.mousePosition);
                    s.mouseFinger = -1;
                }
                break;
            }
            case SDL_MOUSEWHEEL:
                if (ev.wheel.which == SDL_TOUCH_MOUSEID) break;
                // Added up, because several wheel events can arrive in one frame;
                // InputState::BeginFrame sets the sum back to zero.
                state.mouseScrollDelta += Vector2(ev.wheel.preciseX, ev.wheel.preciseY);
                break;
            case SDL_FINGERDOWN: {
                // SDL gives finger positions as fractions of the window. In a 1280 x 720 window
                // (0.5, 0.25) is 640 across and 180 down, which ToScreen turns into (640, 539).
                Vector2 at = s.ToScreen(ev.tfinger.x * s.width, ev.tfinger.y * s.height);
                s.fingers[ev.tfinger.fingerId] = state.touches.Begin(at);
                break;
            }
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                auto it = s.fingers.find(ev.tfinger.fingerId);
                // A finger whose press was not recorded has no id to move or end, so its event is
                // dropped.
                if (it == s.fingers.end()) break;
                Vector2 at = s.ToScreen(ev.tfinger.x * s.width, ev.tfinger.y * s.height);
                if (ev.type == SDL_FINGERMOTION) {
                    state.touches.Move(it->second, at);
                } else {
                    state.touches.End(it->second, at);
                    s.fingers.erase(it);
                }
                break;
            }
            case SDL_CONTROLLERDEVICEADDED:
                // The first pad that opens is kept and later ones are passed over. In this event
                // which is a device index, while the removed, button and axis events carry an
                // instance id, so the id is read from the opened pad.
                if (!s.pad && (s.pad = SDL_GameControllerOpen(ev.cdevice.which)))
                    s.padId = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(s.pad));
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                if (s.pad && ev.cdevice.which == s.padId) s.ClosePad(state);
                break;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
                if (ev.cbutton.which != s.padId) break;
                if (const char* name = PadButtonName(ev.cbutton.button)) {
                    if (ev.type == SDL_CONTROLLERBUTTONDOWN)
                        state.padButtons.Press(name);
                    else
                        state.padButtons.Release(name);
                }
                break;
            case SDL_CONTROLLERAXISMOTION: {
                if (ev.caxis.which != s.padId) break;
                float v = AxisValue(ev.caxis.value);
                switch (ev.caxis.axis) {
                    case SDL_CONTROLLER_AXIS_LEFTX:
                        state.rawSticks[0].x = v;
                        break;
                    case SDL_CONTROLLER_AXIS_LEFTY:
                        state.rawSticks[0].y = -v;
                        break;  // SDL's y is down
                    case SDL_CONTROLLER_AXIS_RIGHTX:
                        state.rawSticks[1].x = v;
                        break;
                    case SDL_CONTROLLER_AXIS_RIGHTY:
                        state.rawSticks[1].y = -v;
                        break;
                    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
                    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: {
                        bool left = ev.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT;
                        // A trigger rests at 0 and only goes up, so anything negative is cut to 0.
                        state.triggers[left ? 0 : 1] = std::max(v, 0.0f);
                        const char* name = left ? "left trigger" : "right trigger";
                        // Runs on every trigger movement, yet gives one down edge per pull, since
                        // Press ignores a held button and Release one that is not held. A raw
                        // 16384 is about 0.50002 and presses; 16383 is just under half and
                        // releases.
                        if (v > kTriggerPressed)
                            state.padButtons.Press(name);
                        else
                            state.padButtons.Release(name);
                        break;
                    }
                    default:
                        break;
                }
                break;
            }
            default:
                break;
        }
    }
}

}  // namespace engine
