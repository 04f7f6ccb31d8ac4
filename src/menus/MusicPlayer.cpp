#include "menus/MusicPlayer.h"

#include "hunt/GameController3.h"
#include "platform/audio/AudioSource.h"
#include "platform/packages/vehicle/DriveController.h"

void MusicPlayer::Update() {
    if (!gameMusic || gameMusic->isPlaying() || audioClipGame.empty()) return;
    if (curClip < 0 || curClip >= static_cast<int>(audioClipGame.size())) curClip = 0;
    gameMusic->clip = audioClipGame[static_cast<size_t>(curClip)];
    gameMusic->Play();
    curClip = (curClip + 1) % static_cast<int>(audioClipGame.size());
}

void MusicPlayer::PlayOver(const std::shared_ptr<engine::AudioClip>& clip, bool play) {
    if (pauseMusic) {
        if (play) {
            pauseMusic->clip = clip;
            pauseMusic->Play();
        } else {
            pauseMusic->Stop();
        }
    }
    MuteNatureSound(play);
    auto* level = GameController3::Instance.get();
    if (level && level->PlayerInCar() && level->PlayerCarController())
        level->PlayerCarController()->engineRunning = !play;
}

void MusicPlayer::PlayPauseMusic(bool play) {
    PlayOver(audioClipPause, play);
}

void MusicPlayer::PlayLeaderboardMusic(bool play) {
    PlayOver(audioClipLeaderboard, play);
}

void MusicPlayer::MuteNatureSound(bool mute) {
    if (gameMusic) gameMusic->mute = mute;
}

void MusicPlayer::DumpState(DumpFields& out) const {
    out.emplace_back("curClip", std::to_string(curClip));
}
