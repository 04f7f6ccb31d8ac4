// The hunt statistics: rows counted per species, the total reported after every kill while
// it is above 0, and the playing screen's text.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "hunt/Stats.h"
#include "platform/packages/social/GameServices.h"
#include "services/AdsManager.h"
#include "services/GameServiceIds.h"
#include "services/SocialInstance.h"
#include "support/EngineFixture.h"

namespace {

// Drives the kill counter against a small species table and reads the outcome from the rows, from
// the total with its texts, and from the game services' log and record. The constructor puts the
// ads manager, the social instance and the statistics into one scene and steps until the sign-in
// has succeeded, because the tests count only reports answered with success. Reported then gives
// the answer one frame to arrive and counts the matching log lines. Tests that need other species
// replace the table before the first kill.
class StatsTest : public testing_support::EngineTest {
protected:
    StatsTest() {
        games = &engine().AddService(std::make_unique<engine::GameServices>());
        // With both waits at zero, two steps are enough for the sign-in and one for the answer to
        // a score.
        games->settings.signInTime = games->settings.answerTime = 0;
        engine().Build([&] {
            Create("AdsManager").AddComponent<AdsManager>();
            Create("Social").AddComponent<SocialInstance>();
            stats = &Create("Stats").AddComponent<Stats>();
            stats->animalEntity = {Row(Animal::rabbit, 5), Row(Animal::lion, 50)};
        });
        Step(2);
        EXPECT_TRUE(games->IsAuthenticated());
    }
    static AnimalClass Row(Animal animal, int points) {
        AnimalClass row;
        row.animalType = animal;
        row.animalScore = points;
        return row;
    }
    // How often this total has reached the leaderboard, once the answers are in.
    int Reported(int score) {
        // The count covers the whole test so far, so a total that is reported twice gives 2 the
        // second time.
        Step();
        return log().Count("Report score " + std::to_string(score) + " of leaderboard " +
                           GameServiceIds::leaderboard_best_hunters + " - result:True");
    }

    engine::GameServices* games = nullptr;
    Stats* stats = nullptr;
};

TEST_F(StatsTest, KillsAreCountedPerSpeciesAndTheTotalIsReportedEachTime) {
    stats->Kill(Animal::lion);
    EXPECT_EQ(Reported(50), 1);
    stats->Kill(Animal::rabbit);
    EXPECT_EQ(Reported(55), 1);
    // 50 + 5 + 50 = 105, which leaves the lion's row at two kills and 100 points.
    stats->Kill(Animal::lion);
    EXPECT_EQ(Reported(105), 1);

    const AnimalClass& rabbit = stats->animalEntity[0];
    const AnimalClass& lion = stats->animalEntity[1];
    EXPECT_EQ(lion.animalKillCount, 2);
    EXPECT_EQ(lion.animalScoreSum, 100);
    EXPECT_EQ(lion.animalKillCountText, "2");
    EXPECT_EQ(lion.animalScoreSumText, "100");
    EXPECT_EQ(rabbit.animalKillCount, 1);
    EXPECT_EQ(rabbit.animalScoreSum, 5);
    EXPECT_EQ(stats->score, 105);
    EXPECT_EQ(stats->scoreTableText, "105");
    EXPECT_EQ(stats->scoreScreenText, "Score 105");
    EXPECT_EQ(games->Record().Scores(GameServiceIds::leaderboard_best_hunters).at(0).value, 105);
}

TEST_F(StatsTest, ASpeciesWithoutARowChangesNothingButIsReportedAndShownAgain) {
    stats->Kill(Animal::rabbit);
    EXPECT_EQ(Reported(5), 1);
    // The total stays 5 through the next kill, so only an emptied text can show that it is written
    // again.
    stats->scoreScreenText.clear();
    stats->Kill(Animal::zebra);
    EXPECT_EQ(Reported(5), 2);
    EXPECT_EQ(stats->score, 5);
    EXPECT_EQ(stats->scoreTableText, "5");
    EXPECT_EQ(stats->scoreScreenText, "Score 5");
}

TEST_F(StatsTest, AZeroTotalIsNeverReported) {
    stats->animalEntity = {Row(Animal::fox, 0)};
    // The fox is counted but adds 0 points and the wolf has no row, so the total is still 0 after
    // both.
    stats->Kill(Animal::fox);
    stats->Kill(Animal::wolf);
    EXPECT_EQ(Reported(0), 0);
    EXPECT_EQ(stats->animalEntity[0].animalKillCount, 1);
    EXPECT_EQ(stats->scoreScreenText, "Score 0");
}

TEST_F(StatsTest, OnlyTheFirstRowOfASpeciesCounts) {
    stats->animalEntity = {Row(Animal::bear, 10), Row(Animal::bear, 99)};
    // The total becomes 10; had the second row counted as well it would be 109.
    stats->Kill(Animal::bear);
    EXPECT_EQ(stats->animalEntity[0].animalKillCount, 1);
    EXPECT_EQ(stats->animalEntity[1].animalKillCount, 0);
    EXPECT_EQ(stats->score, 10);
}

TEST_F(StatsTest, WithoutTheGameServicesInstanceKillsStillCount) {
    engine().DestroyImmediate(SocialInstance::Instance->gameObject());
    stats->Kill(Animal::lion);
    EXPECT_EQ(Reported(50), 0);
    EXPECT_EQ(stats->scoreScreenText, "Score 50");
}

}  // namespace
