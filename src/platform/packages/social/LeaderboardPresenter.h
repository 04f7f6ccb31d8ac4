// Where the game-services client shows its screens (one leaderboard, all of them, the
// achievements): windowed, an overlay of the UI layer; headless, a record of what was opened.
#pragma once

#include "platform/packages/social/SocialTypes.h"

namespace engine {

class LeaderboardPresenter {
public:
    virtual ~LeaderboardPresenter() = default;
    virtual void Open(const SocialScreen& screen) = 0;
    virtual bool IsOpen() const { return false; }  // a screen is up (headless: never)
};

}  // namespace engine
