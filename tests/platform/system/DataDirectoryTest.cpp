/*
 * Checks where the game keeps its data and how that folder comes into being. The location is taken
 * from the environment unless the constructor is given a path. Asking for the path touches nothing
 * on disk; Ensure does the creating. EnvGuard keeps the environment changes of one test from
 * reaching the next.
 */
#include "platform/system/DataDirectory.h"

#include <gtest/gtest.h>

#include "SystemTestSupport.h"

using engine::DataDirectory;
using engine::LogBook;
using engine::LogLevel;
using system_test::ScratchDir;

namespace {

// Sets variables for one test and puts the old values back afterwards.
class EnvGuard {
public:
    void Set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        // The old value is copied, as setenv may invalidate the getenv pointer. nullopt keeps "was
        // not set" apart from "was set to an empty string".
        saved.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~EnvGuard() {
        // Undone in reverse: if one name was set twice, its oldest value is written last and wins.
        for (auto it = saved.rbegin(); it != saved.rend(); ++it)
            it->second ? setenv(it->first.c_str(), it->second->c_str(), 1) : unsetenv(it->first.c_str());
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

TEST(DataDirectoryTest, TheFolderComesFromXdgElseHome) {
    struct Case {
        const char *xdg, *home, *expected;
    };
    const Case cases[] = {
        {"/data/xdg", "/home/p", "/data/xdg/ridgeback"},
        {nullptr, "/home/p", "/home/p/.local/share/ridgeback"},
        {"", "/home/p", "/home/p/.local/share/ridgeback"},              // empty means unset
        {"relative/xdg", "/home/p", "/home/p/.local/share/ridgeback"},  // and so does a relative one
    };
    for (const auto& c : cases) {
        // The guard lives for one pass, so each case starts from the original environment.
        EnvGuard env;
        env.Set("XDG_DATA_HOME", c.xdg);
        env.Set("HOME", c.home);
        EXPECT_EQ(DataDirectory::FromEnvironment(), c.expected);
        EXPECT_EQ(DataDirectory().Path(), c.expected);
    }
    EnvGuard env;
    env.Set("HOME", nullptr);
    env.Set("XDG_DATA_HOME", nullptr);
    EXPECT_FALSE(DataDirectory::FromEnvironment().empty());  // the user database still knows a home
}

TEST(DataDirectoryTest, TheOverrideIsCreatedOnFirstUse) {
    ScratchDir scratch;
    DataDirectory dir(scratch / "given" / "nested");
    EXPECT_EQ(dir.Path(), scratch / "given" / "nested");
    EXPECT_FALSE(std::filesystem::exists(dir.Path()));
    EXPECT_TRUE(dir.Ensure());
    EXPECT_TRUE(std::filesystem::is_directory(dir.Path()));
    // The saves are the player's alone, whatever the umask.
    EXPECT_EQ(std::filesystem::status(dir.Path()).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
    // A folder that already exists is a success, so Ensure can be called repeatedly.
    EXPECT_TRUE(dir.Ensure());
}

TEST(DataDirectoryTest, AFolderThatCannotBeMadeIsOneError) {
    ScratchDir scratch;
    system_test::WriteFile(scratch / "file", "in the way");
    LogBook book;
    // The parent is a regular file, so creation fails even for root, which permission bits would
    // not stop.
    DataDirectory dir(scratch / "file" / "ridgeback");
    EXPECT_FALSE(dir.Ensure());
    // The second failure still returns false but must not add a second log line.
    EXPECT_FALSE(dir.Ensure());
    EXPECT_EQ(system_test::LinesWith(book, LogLevel::Error, "cannot create"), 1);
    EXPECT_EQ(book.Lines().size(), 1u);
}

}  // namespace
