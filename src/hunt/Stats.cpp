#include "hunt/Stats.h"

#include <cstdint>

#include "platform/ui/Text.h"
#include "services/GameServiceIds.h"
#include "services/SocialInstance.h"

namespace {
// Shows a text on the widget of a target object, when there is one.
void Show(const engine::Ref<engine::GameObject>& target, const std::string& text) {
    if (!target) return;
    if (auto* widget = target->GetComponent<engine::Text>()) widget->text = text;
}
}  // namespace

void Stats::Kill(Animal _animalType) {
    for (AnimalClass& row : animalEntity) {
        if (row.animalType != _animalType) continue;
        row.animalKillCount += 1;
        row.animalKillCountText = std::to_string(row.animalKillCount);
        row.animalScoreSum += row.animalScore;
        row.animalScoreSumText = std::to_string(row.animalScoreSum);
        score += row.animalScore;
        scoreTableText = std::to_string(score);
        Show(row.animalKillCountTxt, row.animalKillCountText);
        Show(row.animalScoreSumTxt, row.animalScoreSumText);
        Show(scoreTableTxt, scoreTableText);
        break;
    }
    // Also after a kill that found no row: the total is reported again.
    if (SocialInstance::Instance && score > 0)
        SocialInstance::Instance->ReportScore(GameServiceIds::leaderboard_best_hunters,
                                              static_cast<int64_t>(score));
    scoreScreenText = prefix + std::to_string(score);
    Show(scoreScreenTxt, scoreScreenText);
}
