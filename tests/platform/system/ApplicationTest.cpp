/*
 * Checks the application object from outside: the language picked from locale variables, default
 * settings, the shape of the build secrets, and the opening of addresses. OpenURL has three
 * outcomes here: it refuses the text with a warning, it only reports the address when headless is
 * set, or it starts the program named by urlOpener. A started opener stays counted until a later
 * Run collects it. The address tests give each application a fresh LogBook and check how many
 * lines it holds, so an extra message fails them as well as a missing one.
 */
#include "platform/system/Application.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "SystemTestSupport.h"
#include "platform/system/BuildSecrets.h"

using engine::Application;
using engine::Language;
using engine::LogBook;
using engine::LogLevel;
using system_test::LinesWith;

namespace {

TEST(ApplicationTest, LanguageComesFromLcAllThenLang) {
    struct Case {
        const char *lcAll, *lang;
        // Unknown is the answer for a locale that names neither language, and also for no locale
        // at all; it is not an error.
        Language expected;
    };
    const Case cases[] = {
        {nullptr, "ru_RU.UTF-8", Language::Russian},
        {nullptr, "ru", Language::Russian},
        {nullptr, "RU_ru", Language::Russian},
        {nullptr, "ru@latin", Language::Russian},
        {nullptr, "en_GB.UTF-8", Language::English},
        {"ru_RU.UTF-8", "en_US.UTF-8", Language::Russian},  // LC_ALL wins
        {"en_US.UTF-8", "ru_RU.UTF-8", Language::English},
        {"", "ru_RU.UTF-8", Language::Russian},   // an empty LC_ALL counts as unset
        {"C", "ru_RU.UTF-8", Language::Unknown},  // but "C" is a choice
        {nullptr, "de_DE.UTF-8", Language::Unknown},
        {nullptr, "rup_RO", Language::Unknown},  // another language that starts the same way
        {nullptr, "POSIX", Language::Unknown},
        {nullptr, "", Language::Unknown},
        {nullptr, nullptr, Language::Unknown},
    };
    // A null pointer stands for an unset variable. The message swaps it for "(unset)", because
    // streaming a null char pointer is undefined behaviour.
    for (const auto& c : cases)
        EXPECT_EQ(Application::LanguageOf(c.lcAll, c.lang), c.expected)
            << (c.lcAll ? c.lcAll : "(unset)") << " / " << (c.lang ? c.lang : "(unset)");
}

TEST(ApplicationTest, SystemLanguageReadsTheEnvironment) {
    const char* savedAll = std::getenv("LC_ALL");
    const char* savedLang = std::getenv("LANG");
    // The values are copied before the environment changes, since setenv and unsetenv may
    // invalidate what getenv returned. The old pointers are used below only as "was it set" flags.
    const std::string all = savedAll ? savedAll : "", lang = savedLang ? savedLang : "";
    // LC_ALL has to go first: it outranks LANG, so a value left by the machine running the test
    // would decide the result.
    unsetenv("LC_ALL");
    setenv("LANG", "ru_RU.UTF-8", 1);
    EXPECT_EQ(Application().SystemLanguage(), Language::Russian);
    // An unset variable is removed again rather than set to "", so later tests find the
    // environment exactly as it was.
    savedAll ? setenv("LC_ALL", all.c_str(), 1) : unsetenv("LC_ALL");
    savedLang ? setenv("LANG", lang.c_str(), 1) : unsetenv("LANG");
}

TEST(ApplicationTest, SettingsAndStateHaveTheirDefaults) {
    Application app;
    EXPECT_EQ(app.identifier, "org.ridgeback.game");
    EXPECT_EQ(app.ScreenWidth(), 1280);
    EXPECT_EQ(app.ScreenHeight(), 720);
    app.SetScreenSize(1920, 1080);
    // A zero size is ignored, so the last real size, 1920 by 1080, must still be reported below.
    app.SetScreenSize(0, 0);  // minimised
    EXPECT_EQ(app.ScreenWidth(), 1920);
    EXPECT_EQ(app.ScreenHeight(), 1080);
    EXPECT_FALSE(app.QuitRequested());
    app.Quit();
    EXPECT_TRUE(app.QuitRequested());
}

TEST(ApplicationTest, BuildSecretsAreTenLettersOrDigits) {
    for (std::string_view secret : {engine::BuildSecrets::MoneySalt(), engine::BuildSecrets::MoneyKey()}) {
        EXPECT_EQ(secret.size(), 10u);
        // isalnum is defined only for unsigned char values and EOF, and plain char may be signed,
        // hence the cast.
        for (char c : secret)
            EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)));
    }
    EXPECT_NE(engine::BuildSecrets::MoneySalt(), engine::BuildSecrets::MoneyKey());
}

TEST(ApplicationTest, OnlyWebAndStoreAddressesAreOpened) {
    const char* refused[] = {
        "file:///etc/passwd",      //
        "javascript:alert(1)",     //
        "ftp://example.org/",      //
        "-e https://example.org",  // would read as an option
        "example.org",             // no scheme
        ":nothing",                //
        "https:",                  // nothing to open
        "https://a.org/\nrm -rf",  // control characters
        "https://a.org/\x7f",      //
        "market:\t//details",      //
        "shell;https://a.org",     //
    };
    for (const char* url : refused) {
        LogBook book;
        Application app;
        app.urlOpener = "/nonexistent/opener";  // never reached
        EXPECT_FALSE(app.OpenURL(url)) << url;
        // One line exactly: a refusal is logged once, and no attempt to start the opener adds a
        // second message.
        ASSERT_EQ(book.Lines().size(), 1u) << url;
        EXPECT_EQ(LinesWith(book, LogLevel::Warning, "OpenURL: refused"), 1) << url;
        EXPECT_EQ(book.Lines()[0].text.find('\n'), std::string::npos);
    }
}

TEST(ApplicationTest, HeadlessOnlySaysWhatItWouldOpen) {
    // The scheme is matched without regard to case, yet the logged address keeps the caller's
    // spelling.
    for (const char* url : {"https://example.org/a?b=c", "HTTP://example.org",
                            "market://details?id=org.ridgeback.game", "Market://details?id=x"}) {
        LogBook book;
        Application app;
        app.headless = true;
        // False here means that nothing was started, the same answer a refusal gives; only the log
        // level and text tell them apart.
        EXPECT_FALSE(app.OpenURL(url));
        ASSERT_EQ(book.Lines().size(), 1u);
        EXPECT_EQ(book.Lines()[0].level, LogLevel::Info);
        EXPECT_EQ(book.Lines()[0].text, std::string("OpenURL: headless, not opening ") + url);
        EXPECT_EQ(app.RunningOpeners(), 0);
    }
}

// Stand-ins for the desktop opener: the spawn and the collection are real, no browser starts.
void WaitForOpeners(Application& app) {
    // Waits at most 500 times 10 ms, about five seconds, so a stuck opener ends in a failed
    // expectation in the caller instead of a hanging test.
    for (int i = 0; i < 500 && app.RunningOpeners() > 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        app.Run(0);
    }
}

TEST(ApplicationTest, AnOpenerIsStartedWithoutAShellAndCollected) {
    LogBook book;
    Application app;
    app.urlOpener = "true";
    // Shell syntax in the address is only text when there is no shell.
    EXPECT_TRUE(app.OpenURL("https://example.org/$(exit 1);false"));
    // "true" may have exited by now, but it still counts as running until Run has collected it, so
    // this is not a race.
    EXPECT_EQ(app.RunningOpeners(), 1);
    WaitForOpeners(app);
    EXPECT_EQ(app.RunningOpeners(), 0);
    EXPECT_TRUE(book.Lines().empty());
}

TEST(ApplicationTest, AFailedOpenerIsOneLogLine) {
    {
        LogBook book;
        Application app;
        app.urlOpener = "false";
        // OpenURL reports only that the program started. The exit status of "false" is known
        // later, so it arrives as a warning while WaitForOpeners runs.
        EXPECT_TRUE(app.OpenURL("https://example.org"));
        WaitForOpeners(app);
        EXPECT_EQ(app.RunningOpeners(), 0);
        ASSERT_EQ(book.Lines().size(), 1u);
        EXPECT_EQ(LinesWith(book, LogLevel::Warning, "exit status 1"), 1);
    }
    {
        LogBook book;
        Application app;
        app.urlOpener = "ridgeback-no-such-opener";
        // A program that cannot be started is known at once: the call itself returns false and no
        // opener is left to collect.
        EXPECT_FALSE(app.OpenURL("https://example.org"));
        EXPECT_EQ(app.RunningOpeners(), 0);
        ASSERT_EQ(book.Lines().size(), 1u);
        EXPECT_EQ(LinesWith(book, LogLevel::Warning, "cannot start ridgeback-no-such-opener"), 1);
    }
}

}  // namespace
