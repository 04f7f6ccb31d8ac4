// What the game asks of the application it runs in: the package identifier, the device's
// language, the screen size, quitting, and opening a web or store address.
#pragma once

#include <sys/types.h>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Service.h"

namespace engine {

enum class Language { Unknown, English, Russian };

class Application : public Service {
public:
    // Settings, fixed before the first frame.
    std::string identifier;              // package identifier; the build's unless set
    bool headless = false;               // no desktop: OpenURL only logs what it would open
    std::string urlOpener = "xdg-open";  // program started with the address as its only argument

    Application();

    // From LC_ALL, else LANG: ru* is Russian, en* English, anything else (or unset) Unknown.
    Language SystemLanguage() const;
    static Language LanguageOf(const char* lcAll, const char* lang);  // the same rule, for given values

    int ScreenWidth() const { return screenWidth; }    // pixels
    int ScreenHeight() const { return screenHeight; }  // pixels
    void SetScreenSize(int width, int height);         // by the window, or the headless setting

    // Asks the main loop to stop after this frame; the store commits on the way out.
    void Quit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }

    // Only https:, http: and market: addresses. Started without a shell and never waited for;
    // headless, refused or failed, it writes one log line. True if an opener was started.
    bool OpenURL(std::string_view url);
    int RunningOpeners() const { return static_cast<int>(openers.size()); }

    ServicePhase Phase() const override { return ServicePhase::EndOfFrame; }
    void Run(float /*dt*/) override { ReapOpeners(); }
    void OnQuit() override { ReapOpeners(); }

private:
    struct Opener {
        pid_t pid;
        std::string url;
    };
    void ReapOpeners();  // collects finished openers without blocking

    // ---- run time ----
    int screenWidth = 1280;
    int screenHeight = 720;
    bool quitRequested = false;
    std::vector<Opener> openers;  // started and not yet collected
};

}  // namespace engine
