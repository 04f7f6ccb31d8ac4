#include "platform/system/Application.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/BuildSettings.h"
#include "platform/engine/Debug.h"

extern char** environ;

namespace engine {

namespace {

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
bool IsLetter(char c) {
    return Lower(c) >= 'a' && Lower(c) <= 'z';
}

// "ru", "ru_RU.UTF-8", "ru@latin" start with the language; "rum" would be another one.
bool IsLanguage(std::string_view locale, std::string_view code) {
    return locale.size() >= 2 && Lower(locale[0]) == code[0] && Lower(locale[1]) == code[1] &&
           (locale.size() == 2 || !IsLetter(locale[2]));
}

// Why an address may not be opened, or empty when it may.
std::string RefusalOf(std::string_view url) {
    for (char c : url)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return "control character";
    const size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return "no scheme";
    std::string scheme;
    for (char c : url.substr(0, colon))
        scheme += Lower(c);
    if (scheme != "https" && scheme != "http" && scheme != "market")
        return "scheme " + scheme + ": not allowed";
    if (colon + 1 == url.size()) return "nothing after the scheme";
    return {};
}

// For the log: an address with control characters must not break the line.
std::string Printable(std::string_view url) {
    std::string out(url);
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return out;
}

}  // namespace

Application::Application() : identifier(build::kPackageId) {}

Language Application::LanguageOf(const char* lcAll, const char* lang) {
    const char* locale = lcAll && *lcAll ? lcAll : lang;  // an empty LC_ALL counts as unset
    if (!locale) return Language::Unknown;
    if (IsLanguage(locale, "ru")) return Language::Russian;
    if (IsLanguage(locale, "en")) return Language::English;
    return Language::Unknown;
}

Language Application::SystemLanguage() const {
    return LanguageOf(std::getenv("LC_ALL"), std::getenv("LANG"));
}

void Application::SetScreenSize(int width, int height) {
    if (width <= 0 || height <= 0) return;  // a minimised window reports 0; keep the last real size
    screenWidth = width;
    screenHeight = height;
}

bool Application::OpenURL(std::string_view url) {
    ReapOpeners();
    if (std::string why = RefusalOf(url); !why.empty()) {
        Debug::LogWarning("OpenURL: refused " + Printable(url) + " (" + why + ")");
        return false;
    }
    if (headless) {
        Debug::Log("OpenURL: headless, not opening " + std::string(url));
        return false;
    }
    std::string address(url);
#ifdef __EMSCRIPTEN__
    // In a browser the page opens it in a new tab; there is no process to start or reap.
    EM_ASM({ window.open(UTF8ToString($0), '_blank', 'noopener'); }, address.c_str());
    return true;
#else
    std::string program = urlOpener;
    char* argv[] = {program.data(), address.data(), nullptr};

    // The opener gets default signal handling and its own process group, so a Ctrl+C meant
    // for the game does not reach the browser it starts.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGCHLD);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setpgroup(&attr, 0);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, program.c_str(), nullptr, &attr, argv, environ);
    posix_spawnattr_destroy(&attr);
    if (error != 0) {
        Debug::LogWarning("OpenURL: cannot start " + urlOpener + " for " + address + ": " +
                          std::strerror(error));
        return false;
    }
    openers.push_back({pid, std::move(address)});
    return true;
#endif
}

void Application::ReapOpeners() {
    for (size_t i = 0; i < openers.size();) {
        int status = 0;
        const pid_t done = waitpid(openers[i].pid, &status, WNOHANG);
        if (done == 0 || (done < 0 && errno == EINTR)) {
            ++i;  // still running
            continue;
        }
        if (done == openers[i].pid) {
            if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
                Debug::LogWarning("OpenURL: " + urlOpener + " failed for " + openers[i].url +
                                  " (exit status " + std::to_string(WEXITSTATUS(status)) + ")");
            else if (WIFSIGNALED(status))
                Debug::LogWarning("OpenURL: " + urlOpener + " for " + openers[i].url + " ended by signal " +
                                  std::to_string(WTERMSIG(status)));
        }
        // Collected, or already collected by someone else (ECHILD): either way it is gone.
        openers.erase(openers.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

}  // namespace engine
