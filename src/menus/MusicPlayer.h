// The level's music: the ambient playlist one clip after another for ever, and the pause
// and leaderboard tunes over it (the playlist is muted meanwhile and the car's engine
// falls quiet).
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

class MusicPlayer : public engine::Behaviour {
public:
    // Authored with the scene.
    std::vector<std::shared_ptr<engine::AudioClip>> audioClipGame;  // the ambient playlist
    std::shared_ptr<engine::AudioClip> audioClipPause, audioClipLeaderboard;
    engine::Ref<engine::AudioSource> gameMusic, pauseMusic;

    // ---- run time ----
    int curClip = 0;             // the playlist clip that plays next
    bool leaderboardUp = false;  // the game services' leaderboard screen is over the scene

    void PlayPauseMusic(bool play);
    void PlayLeaderboardMusic(bool play);
    void MuteNatureSound(bool mute);

    void Update() override;
    void DumpState(DumpFields& out) const override;

private:
    void PlayOver(const std::shared_ptr<engine::AudioClip>& clip, bool play);
};
