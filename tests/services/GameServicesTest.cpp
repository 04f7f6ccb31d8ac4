// The simulated game-services client: answers at a later frame, a record that outlives the
// run, and a damaged or unwritable record that never stops the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/packages/social/GameServices.h"
#include "platform/packages/social/LocalLeaderboard.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Runs the GameServices client and the LocalLeaderboard record against a real temporary directory.
// Client builds an active client with no delays, SignIn takes it through authentication, and Pump
// moves the engine and then the client on by hand, since answers are delivered from later frames.
// Tests that need a second run drop one client and open another on the same directory, so the JSON
// file alone carries scores across. The tests of damaged files write the JSON themselves first,
// then check the log, the copies set aside and the scores still readable.
class GameServicesTest : public testing_support::EngineTest {
protected:
    // The client belongs to the test and is not added to the engine as a service, so Pump has to
    // run it.
    std::unique_ptr<GameServices> Client(const std::filesystem::path& dir) {
        auto c = std::make_unique<GameServices>(dir);
        c->settings.signInTime = c->settings.answerTime = 0;
        c->Activate();
        return c;
    }
    // One round is an engine frame and then a client run. Two rounds are enough for zero-delay
    // answers; a test with a real delay passes its own count.
    void Pump(GameServices& c, int frames = 2) {
        for (int i = 0; i < frames; ++i) {
            Step();
            c.Run(0);
        }
    }
    // A failed ASSERT here returns from this helper alone, and the calling test goes on signed
    // out.
    void SignIn(GameServices& c) {
        c.Authenticate({});
        Pump(c);
        ASSERT_TRUE(c.IsAuthenticated());
    }
    std::filesystem::path File() const { return dataDir() / "leaderboards.json"; }
};

TEST_F(GameServicesTest, AnswersComeLaterAndOnlyAnActiveClientSignsIn) {
    GameServices c;
    std::vector<bool> answers;
    c.Authenticate([&](bool ok) { answers.push_back(ok); });
    c.ShowAchievementsUI();
    // Nothing may be answered inside the call itself, not even a refusal.
    EXPECT_TRUE(answers.empty());
    Pump(c);
    EXPECT_EQ(answers, (std::vector<bool>{false}));
    EXPECT_TRUE(log().Contains("game services: sign-in refused: no game-services client is active"));

    c.settings.signInTime = 0.1f;
    c.settings.answerTime = 0;
    c.Activate();
    c.Authenticate([&](bool ok) { answers.push_back(ok); });
    c.ReportScore(10, "board", [&](bool ok) { answers.push_back(ok); });  // before the sign-in lands
    // Three frames are 0.05 s, short of the 0.1 s sign-in. The report has no delay, so its refusal
    // overtakes the sign-in asked for before it.
    Pump(c, 3);
    EXPECT_EQ(answers, (std::vector<bool>{false, false})) << "signed out, a report is refused";
    // Nine frames in all make 0.15 s, past the 0.1 s sign-in.
    Pump(c, 6);
    EXPECT_EQ(answers, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(c.UserName(), c.settings.userName);
}

TEST_F(GameServicesTest, TheBestScoreOfEachPlayerOutlivesTheRun) {
    {
        auto c = Client(dataDir());
        SignIn(*c);
        for (int64_t score : {50, 120, 80})
            c->ReportScore(score, "hunt", {});
        // Changing the settings of the signed-in client makes the next report count for another
        // player, so one board gets two players without a second sign-in.
        c->settings.userId = "friend";
        c->settings.userName = "Friend";
        c->ReportScore(200, "hunt", {});
        Pump(*c);
    }
    // A save goes through a temporary file, which must be gone once it is done.
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "leaderboards.json.tmp"));
    auto again = Client(dataDir());
    const auto scores = again->Record().Scores("hunt");
    ASSERT_EQ(scores.size(), 2u);
    // Scores come best first: 200 is rank 1, and of 50, 120 and 80 just the 120 is left at rank 2.
    EXPECT_EQ(scores[0].userName, "Friend");
    EXPECT_EQ(scores[0].rank, 1);
    EXPECT_EQ(scores[1].value, 120) << "a lower score never replaces a better one";
    EXPECT_EQ(scores[1].rank, 2);

    // The flag proves that the callback ran; without it, the expectation inside would pass by
    // never being reached.
    bool answered = false;
    SignIn(*again);
    again->LoadScores("hunt", [&](std::vector<LeaderboardScore> s) {
        answered = true;
        EXPECT_EQ(s.size(), 2u);
    });
    Pump(*again);
    EXPECT_TRUE(answered);
}

TEST_F(GameServicesTest, ADamagedRecordIsMovedAsideAndTheGameGoesOn) {
    {
        std::ofstream out(File());
        // The text breaks off inside a value, so it is no valid JSON.
        out << "{\"boards\": [tr";
    }
    auto c = Client(dataDir());
    EXPECT_TRUE(c->Record().Boards().empty());
    int aside = 0;
    // rfind with position 0 tests for a prefix, and each match adds one to the count.
    for (const auto& e : std::filesystem::directory_iterator(dataDir()))
        aside += e.path().filename().string().rfind("leaderboards.json.corrupt-", 0) == 0;
    EXPECT_EQ(aside, 1);
    EXPECT_EQ(log().Lines().at(0).level, LogLevel::Warning);
    SignIn(*c);
    c->ReportScore(5, "hunt", {});
    Pump(*c);
    // A new client reads the score back, so saving works again after the damaged file was moved.
    EXPECT_EQ(Client(dataDir())->Record().Scores("hunt").size(), 1u);
}

TEST_F(GameServicesTest, AnUnwritableRecordWarnsOnceAndKeepsScoresInMemory) {
    const auto blocked = dataDir() / "not-a-folder";
    // An ordinary file stands where the client expects its directory, so nothing can be created
    // beneath it.
    std::ofstream(blocked) << "x";
    auto c = Client(blocked);
    SignIn(*c);
    std::vector<bool> answers;
    for (int64_t score : {1, 2})
        c->ReportScore(score, "hunt", [&](bool ok) { answers.push_back(ok); });
    Pump(*c);
    // The reports still succeed, because the scores are held in memory.
    EXPECT_EQ(answers, (std::vector<bool>{true, true}));
    EXPECT_EQ(c->Record().Scores("hunt").at(0).value, 2);
    int warnings = 0;
    for (const auto& l : log().Lines())
        warnings += l.level == LogLevel::Warning && l.text.find("cannot save") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

int CorruptCopies(const std::filesystem::path& dir) {
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        n += e.path().filename().string().rfind("leaderboards.json.corrupt-", 0) == 0;
    return n;
}

// Gives an empty string when the file cannot be opened.
std::string Text(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// An editor or another tool may write a score in another number form; it is still the score.
// One that is no whole number at all must not vanish at the next save: the file is set aside.
TEST_F(GameServicesTest, AScoreInAnotherNumberFormIsKeptAndAnUnreadableOneSetsTheFileAside) {
    struct Row {
        const char* score;
        int64_t read;  // -1: cannot be read
    } rows[] = {{"900.0", 900}, {"1e3", 1000},    {"\"900\"", 900},
                {"900.5", -1},  {"\"lots\"", -1}, {"1e300", -1}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.score);
        // Each row starts with an empty directory and log, or the copies and warnings of the row
        // before would be counted again.
        for (const auto& e : std::filesystem::directory_iterator(dataDir()))
            std::filesystem::remove(e.path());
        log().Clear();
        // Player b's entry is valid in every row, which shows whether one bad score costs its
        // neighbour.
        const std::string text =
            std::string("{\"boards\": {\"hunt\": [{\"user\": \"a\", \"name\": \"A\", \"score\": ") + r.score +
            "}, {\"user\": \"b\", \"name\": \"B\", \"score\": 5}]}}";
        std::ofstream(File()) << text;
        LocalLeaderboard record(File());
        const auto scores = record.Scores("hunt");
        if (r.read >= 0) {
            ASSERT_EQ(scores.size(), 2u);
            // The readable scores, 900 and 1000, beat b's 5, so the row's own entry comes first.
            EXPECT_EQ(scores[0].value, r.read);
            EXPECT_EQ(CorruptCopies(dataDir()), 0);
            EXPECT_TRUE(log().Lines().empty());
        } else {
            ASSERT_EQ(scores.size(), 1u);  // the rest of the record still counts
            EXPECT_EQ(scores[0].userId, "b");
            ASSERT_EQ(CorruptCopies(dataDir()), 1);
            EXPECT_EQ(log().Lines().at(0).level, LogLevel::Warning);
            EXPECT_NE(log().Lines().at(0).text.find("1 entry could not be read"), std::string::npos);
            for (const auto& e : std::filesystem::directory_iterator(dataDir())) {
                if (e.path() != File()) {
                    EXPECT_EQ(Text(e.path()), text);  // the copy is the file as it was
                }
            }
        }
    }
}

// A link planted at the temporary file would have the save truncate its target.
TEST_F(GameServicesTest, ALinkPlantedAtTheTemporaryFileLeavesItsTargetUntouched) {
    std::ofstream(dataDir() / "victim") << "precious";
    auto temp = File();
    temp += ".tmp";
    std::filesystem::create_symlink(dataDir() / "victim", temp);
    LocalLeaderboard record(File());
    // The save must still succeed, not merely spare the link's target.
    EXPECT_TRUE(record.Submit("hunt", "a", "A", 5));
    EXPECT_EQ(Text(dataDir() / "victim"), "precious");
    EXPECT_EQ(LocalLeaderboard(File()).Scores("hunt").at(0).value, 5);
    // The mask leaves the nine read, write and execute bits, of which the owner's read and write
    // alone may be set.
    EXPECT_EQ(std::filesystem::status(File()).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

}  // namespace
