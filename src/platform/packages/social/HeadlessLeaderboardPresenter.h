// The screens of a run without a display: nothing is drawn; each opened screen is kept, so
// a run can tell what the player would have seen.
#pragma once

#include <vector>

#include "platform/packages/social/LeaderboardPresenter.h"

namespace engine {

class HeadlessLeaderboardPresenter : public LeaderboardPresenter {
public:
    void Open(const SocialScreen& screen) override { opened.push_back(screen); }
    const std::vector<SocialScreen>& Opened() const { return opened; }

private:
    // ---- run time ----
    std::vector<SocialScreen> opened;  // every screen, in order
};

}  // namespace engine
