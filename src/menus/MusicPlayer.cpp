/*
 * Update starts the next playlist clip whenever gameMusic is silent and watches for the
 * leaderboard screen opening or closing. The pause and leaderboard tunes both go through PlayOver,
 * which shares the one pauseMusic source between them, mutes the playlist and sets the car's
 * engine flag.
 */
#include "menus/MusicPlayer.h"

#include "hunt/GameController3.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/packages/social/GameServices.h"
#include "platform/packages/vehicle/DriveController.h"

void MusicPlayer::Update() {
    // The leaderboard is the game services' own screen: its tune plays while it is up.
    auto* services = engine::Engine::Current().GetService<engine::GameServices>();
    const bool board = services && services->Presenter().IsOpen();
    // Acts only on a change: called every frame, PlayOver would restart the leaderboard tune, or
    // stop the pause tune while no board is up.
    if (board != leaderboardUp) {
        leaderboardUp = board;
        PlayLeaderboardMusic(board);
    }
    if (!gameMusic || gameMusic->isPlaying() || audioClipGame.empty()) return;
    if (curClip < 0 || curClip >= static_cast<int>(audioClipGame.size())) curClip = 0;
    gameMusic->clip = audioClipGame[static_cast<size_t>(curClip)];
    gameMusic->Play();
    // With 3 clips the index runs 0, 1, 2, then (2 + 1) % 3 = 0.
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
    // With the player on foot the flag is left alone, so the end of a tune does not start a parked
    // car.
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
