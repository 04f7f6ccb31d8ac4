/*
 * Feeds text to the script parser and flags to the option parser, and checks both the parsed
 * values and the exact wording of errors. Most cases sit in tables of input and expected result,
 * which a loop runs through one by one. ParseScript takes the text and a source name that it puts
 * in front of its errors; LoadScript is tried with a path that does not exist. One test checks
 * that commands come out sorted by time, not in the order written.
 */
#include <gtest/gtest.h>

#include "platform/runner/Options.h"
#include "platform/runner/Script.h"

using engine::ParseScript;
using engine::ScriptCommand;
using K = engine::ScriptCommand::Kind;

namespace {

// One valid line and what it should parse to. Fields that the command does not use are left as an
// empty string or 0.
struct Good {
    const char* line;
    K kind;
    const char* path;
    const char* name;
    float value;
};

TEST(Script, GoodLines) {
    // Paths and key names may contain spaces, so the parser has to split from the end of the line:
    // in "send Animals/stag 2 OnHit 100" the last word is the number, the one before it the
    // message, and the rest the path. Quotes mark the path explicitly.
    const Good cases[] = {
        {"at 1 click EnterCarBtn", K::Click, "EnterCarBtn", "", 0},
        {"at 1.5 click Canvas/Game Over/Retry", K::Click, "Canvas/Game Over/Retry", "",
         0},  // spaces in paths
        {"at 2 key escape", K::Key, "", "escape", 0},
        {"at 2 key left shift", K::Key, "", "left shift", 0},
        {"at 3 hold w 2.5", K::Hold, "", "w", 2.5f},
        {"at 3 axis Vertical -1", K::Axis, "", "Vertical", -1},
        {"at 4 send Animals/stag 2 OnHit 100", K::Send, "Animals/stag 2", "OnHit", 100},
        {"at 4 send SpawnPoints Resurrection", K::Send, "SpawnPoints", "Resurrection", 0},
        {"at 4 send \"Animals/stag 2\" Scare", K::Send, "Animals/stag 2", "Scare", 0},
        {"at 5 teleport Hunter 10 0.5 -3", K::Teleport, "Hunter", "", 0},
        {"at 6 timescale 0.5", K::TimeScale, "", "", 0.5f},
        {"  at 7 quit", K::Quit, "", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        auto r = ParseScript(c.line, "demo.txt");
        ASSERT_TRUE(r.ok()) << r.error;
        // One line must give exactly one command, which also makes the access to the first element
        // valid.
        ASSERT_EQ(r.commands.size(), 1u);
        const ScriptCommand& cmd = r.commands[0];
        EXPECT_EQ(cmd.kind, c.kind);
        EXPECT_EQ(cmd.path, c.path);
        EXPECT_EQ(cmd.name, c.name);
        // The number is compared just for the kinds that carry one in value; a teleport's
        // coordinates and a drag's distances live in fields of their own and are checked below.
        if (c.kind == K::Hold || c.kind == K::Axis || c.kind == K::TimeScale || c.kind == K::Send) {
            EXPECT_FLOAT_EQ(cmd.value, c.value);
        }
    }
    // The numbers are X, Y, DX, DY and seconds. Using at(0) makes a failed parse throw instead of
    // reading past an empty list.
    auto drag = ParseScript("at 1 touch-drag 900 300 -120 0 0.5", "s").commands.at(0);
    EXPECT_EQ(drag.kind, K::TouchDrag);
    EXPECT_FLOAT_EQ(drag.dx, -120);
    EXPECT_FLOAT_EQ(drag.seconds, 0.5f);
    // The last three words are the coordinates, so the 2 before them stays part of the object's
    // name.
    auto tp = ParseScript("at 5 teleport Animals/stag 2 10 0.5 -3", "s").commands.at(0);
    EXPECT_EQ(tp.path, "Animals/stag 2");
    EXPECT_FLOAT_EQ(tp.position.z, -3);
}

TEST(Script, BadLinesNameTheFileTheLineAndTheProblem) {
    struct Bad {
        const char* text;
        const char* error;
    };
    const Bad cases[] = {
        {"at 1 fly away", "demo.txt:1: unknown command 'fly'"},
        {"click Start", "demo.txt:1: expected 'at SECONDS COMMAND ...'"},
        {"# comment\n\nat soon quit", "demo.txt:3: 'soon' is not a time in seconds (0 to 1000000)"},
        {"at -1 quit", "demo.txt:1: '-1' is not a time in seconds (0 to 1000000)"},
        {"at 1 hold w", "demo.txt:1: hold needs a key name and seconds above 0 (at most 1000000)"},
        {"at 1 hold w 0", "demo.txt:1: hold needs a key name and seconds above 0 (at most 1000000)"},
        {"at 1 axis Vertical", "demo.txt:1: axis needs an axis name and a number"},
        {"at 1 touch-drag 1 2 3",
         "demo.txt:1: touch-drag needs X Y DX DY SECONDS (seconds above 0, at most 1000000)"},
        {"at 1 send Hunter", "demo.txt:1: send needs an object path and a message"},
        {"at 1 teleport Hunter 1 2",
         "demo.txt:1: teleport needs an object path and X Y Z (each from -1000000 to 1000000)"},
        {"at 1 timescale fast", "demo.txt:1: timescale needs a number from 0 to 100"},
        {"at 1 quit now", "demo.txt:1: quit takes nothing after it"},
        {"at 1 click \"Canvas", "demo.txt:1: a quote is not closed"},
        {"at 1 click", "demo.txt:1: click needs an object path"},
        // Numbers past what the run can hold: a float's range, a sane time, a message's int.
        {"at 1e39 quit", "demo.txt:1: '1e39' is not a time in seconds (0 to 1000000)"},
        {"at 2e6 quit", "demo.txt:1: '2e6' is not a time in seconds (0 to 1000000)"},
        {"at 1 hold w 1e7", "demo.txt:1: hold needs a key name and seconds above 0 (at most 1000000)"},
        {"at 1 axis Vertical 1e39", "demo.txt:1: axis needs an axis name and a number"},
        {"at 1 teleport Hunter 1e39 0 0",
         "demo.txt:1: teleport needs an object path and X Y Z (each from -1000000 to 1000000)"},
        {"at 1 teleport Hunter 0 3e38 0",
         "demo.txt:1: teleport needs an object path and X Y Z (each from -1000000 to 1000000)"},
        {"at 1 send GameController PlayerReward 3e9",
         "demo.txt:1: send's number 3e9 is outside what a message takes (-2147483648 to 2147483647)"},
        {"at 1 send GameController PlayerReward -2147483649",
         "demo.txt:1: send's number -2147483649 is outside what a message takes (-2147483648 to 2147483647)"},
    };
    for (const auto& c : cases) {
        auto r = ParseScript(c.text, "demo.txt");
        EXPECT_EQ(r.error, c.error) << c.text;
        // A script with an error yields no commands at all, so a caller cannot run the part before
        // the bad line.
        EXPECT_TRUE(r.commands.empty());
    }
    // A file that cannot be opened is reported under its path with the system's own reason, and
    // without a line number.
    EXPECT_EQ(engine::LoadScript("/nonexistent/script.txt").error,
              "/nonexistent/script.txt: cannot read the script file (No such file or directory)");
}

TEST(Script, CommandsAreOrderedByTimeKeepingTheOrderOfEqualTimes) {
    // The quit is written first but is due last, and the two keys share a time, so the sort has to
    // be stable for a to stay before b.
    auto r = ParseScript("at 2 quit\nat 1 key a\nat 1 key b\n", "s");
    ASSERT_EQ(r.commands.size(), 3u);
    EXPECT_EQ(r.commands[0].name, "a");
    EXPECT_EQ(r.commands[1].name, "b");
    EXPECT_EQ(r.commands[2].kind, K::Quit);
    // Sorting does not touch the line number, which still points to where the command stands in
    // the text.
    EXPECT_EQ(r.commands[2].line, 1);
}

TEST(Options, FlagsAndTheirErrors) {
    // Values are separate arguments after their flags, as a shell would pass them; the program's
    // name is not among them.
    auto good = engine::ParseOptions({"--headless", "--scene", "hunt_forest", "--seed", "7", "--frames", "10",
                                      "--dt", "0.02", "--dump", "prefs,events", "--data-dir", "/tmp/x"});
    ASSERT_TRUE(good.ok()) << good.error;
    EXPECT_TRUE(good.options.headless);
    EXPECT_EQ(good.options.scene, "hunt_forest");
    EXPECT_EQ(good.options.seed, 7u);
    EXPECT_EQ(good.options.frames, 10);
    // A part counts as dumped when it is named in the comma-separated list.
    EXPECT_TRUE(good.options.Dumps("events"));
    EXPECT_FALSE(good.options.Dumps("log"));
    struct Bad {
        std::vector<std::string> args;
        const char* error;
    };
    // Numbers must be used up to the last character and lie in range: "64x64junk" has a tail,
    // "+800x480" a sign, 63 is one below the smallest size, and 99999999999 is more than a 32-bit
    // int can hold. The messages repeat the value as typed.
    const Bad cases[] = {
        {{"--fly"}, "unknown flag '--fly' (see --help)"},
        {{"--frames", "0"}, "--frames needs a positive whole number, not '0'"},
        {{"--frames", "ten"}, "--frames needs a positive whole number, not 'ten'"},
        {{"--dt", "-1"}, "--dt needs seconds between 0 and 1, not '-1'"},
        {{"--dump", "prefs,cars"}, "--dump: unknown part 'cars' (use prefs, log, events, scene)"},
        {{"--scene"}, "--scene needs a scene name"},
        {{"--seed", "x"}, "--seed needs a whole number, not 'x'"},
        {{"--dt", "1e39"}, "--dt needs seconds between 0 and 1, not '1e39'"},
        {{"--size", "64x64junk"}, "--size needs WIDTHxHEIGHT, each from 64 to 16384, not '64x64junk'"},
        {{"--size", "99999999999x720"},
         "--size needs WIDTHxHEIGHT, each from 64 to 16384, not '99999999999x720'"},
        {{"--size", "20000x720"}, "--size needs WIDTHxHEIGHT, each from 64 to 16384, not '20000x720'"},
        {{"--size", "+800x480"}, "--size needs WIDTHxHEIGHT, each from 64 to 16384, not '+800x480'"},
        {{"--size", "63x480"}, "--size needs WIDTHxHEIGHT, each from 64 to 16384, not '63x480'"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine::ParseOptions(c.args).error, c.error);
}

}  // namespace
