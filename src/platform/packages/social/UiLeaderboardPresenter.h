// The game-services screens of a windowed run: a full-screen overlay listing a leaderboard's
// best scores (or every board's, or the achievements' progress) with a close button.
// Opening another screen replaces the one up.
#pragma once

#include "platform/engine/Object.h"
#include "platform/packages/social/LeaderboardPresenter.h"

namespace engine {

class GameObject;

class UiLeaderboardPresenter : public LeaderboardPresenter {
public:
    static constexpr int kRowsPerBoard = 10;

    ~UiLeaderboardPresenter() override;

    void Open(const SocialScreen& screen) override;
    void Close();
    bool IsOpen() const override { return static_cast<bool>(overlay); }
    GameObject* Overlay() const { return overlay.get(); }

private:
    // ---- run time ----
    Ref<GameObject> overlay;
};

}  // namespace engine
