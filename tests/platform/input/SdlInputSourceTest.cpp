// The SDL source, fed by events pushed onto SDL's queue (no window needed).
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/input/SdlInputSource.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Runs the source inside engine frames: a test pushes events, calls Step, then reads the result
// through Input's static calls. Events pushed before the same Step land in the same frame.
class SdlInput : public testing_support::EngineTest {
protected:
    SdlInput() {
        auto& in = engine().AddService(std::make_unique<Input>());
        source = &static_cast<SdlInputSource&>(in.AddSource(std::make_unique<SdlInputSource>(640, 480)));
        source->onQuit = [this] { ++quits; };
        source->onToggleFullscreen = [this] { ++toggles; };
        source->onResize = [this](int w, int h) { resized = {static_cast<float>(w), static_cast<float>(h)}; };
        // SDL's queue is one per process, so whatever an earlier test or start-up left in it could
        // otherwise show up in this test's first Step.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    // SDL_Event is a union, so the coordinates must go into the member that matches the type.
    // SDL_PushEvent copies the event, so the local may go out of scope.
    static void Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        SDL_PushEvent(&e);
    }
    static void Key(Uint32 type, SDL_Keycode key) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        SDL_PushEvent(&e);
    }
    SdlInputSource* source = nullptr;
    int quits = 0, toggles = 0;
    Vector2 resized;
};

TEST_F(SdlInput, HeldLeftButtonIsTouchZeroInScreenPixelsFromTheBottom) {
    ASSERT_TRUE(source->started());
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 50);
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.fingerId, 0);
    EXPECT_EQ(t.phase, TouchPhase::Began);
    // Rows are flipped to count from the bottom: 480 - 1 - 50 = 429.
    EXPECT_EQ(t.position, Vector2(100, 429));  // row 50 from the top of 480
    EXPECT_TRUE(Input::GetMouseButtonDown(0));

    Mouse(SDL_MOUSEMOTION, 110, 60);
    Step();
    t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Moved);
    // Row 60 becomes 419, so moving the mouse 10 rows down gives a y delta of 419 - 429 = -10.
    EXPECT_EQ(t.deltaPosition, Vector2(10, -10));
    EXPECT_EQ(Input::mousePosition().y, 419);

    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Mouse(SDL_MOUSEBUTTONUP, 110, 60);
    // The released touch stays listed for one frame as Ended; the count drops to 0 on the Step
    // after.
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Step();
    EXPECT_EQ(Input::touchCount(), 0);

    // without the button the mouse only moves
    Mouse(SDL_MOUSEMOTION, 5, 5);
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::mousePosition().x, 5);
}

TEST_F(SdlInput, KeyNamesAreLowerCaseAndTheBackKeyIsEscape) {
    Key(SDL_KEYDOWN, SDLK_LSHIFT);
    Key(SDL_KEYDOWN, SDLK_q);
    Key(SDL_KEYDOWN, SDLK_AC_BACK);
    Key(SDL_KEYDOWN, SDLK_RETURN);
    Step();
    for (const char* name : {"left shift", "q", "escape", "return"})
        EXPECT_TRUE(Input::GetKeyDown(name)) << name;
    Key(SDL_KEYUP, SDLK_q);
    Step();
    EXPECT_TRUE(Input::GetKeyUp("q"));
    // No key-up came for shift, so it is still held a frame after going down.
    EXPECT_TRUE(Input::GetKey("left shift"));
}

TEST_F(SdlInput, WindowEventsReachTheAppAndTheRenderer) {
    Key(SDL_KEYDOWN, SDLK_F11);
    SDL_Event resize{};
    resize.type = SDL_WINDOWEVENT;
    resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resize.window.data1 = 800;
    resize.window.data2 = 600;
    SDL_PushEvent(&resize);
    Step();
    EXPECT_EQ(toggles, 1);
    EXPECT_EQ(resized, Vector2(800, 600));
    EXPECT_EQ(Input::screenWidth(), 800);
    EXPECT_EQ(Input::screenHeight(), 600);
    EXPECT_FALSE(engine().QuitRequested());

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    Step();
    EXPECT_TRUE(source->quitRequested());
    EXPECT_TRUE(engine().QuitRequested());
    EXPECT_EQ(quits, 1);
}

TEST_F(SdlInput, FingersAreTouchesBesideTheMouse) {
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 77;
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    SDL_PushEvent(&finger);
    Step();
    ASSERT_EQ(Input::touchCount(), 2);
    Touch f = Input::GetTouch(1);
    // SDL's id 77 is not passed on: the held mouse button already has 0, so the finger gets 1.
    EXPECT_EQ(f.fingerId, 1);
    // Finger coordinates are fractions of the window: 0.5 * 640 = 320 across, and 0.25 * 480 = 120
    // down, which flips to 480 - 1 - 120 = 359.
    EXPECT_EQ(f.position, Vector2(320, 359));
    finger.type = SDL_FINGERUP;
    // Only the type has changed, so id 77 still ties this release to the finger that went down.
    SDL_PushEvent(&finger);
    Step();
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
}

}  // namespace
