// The game's music, made here rather than shipped: short plucked tunes over a soft drone
// that loop without a click (every note has died away by the end of its beat).
#pragma once

#include <memory>
#include <string_view>

#include <vector>

class MusicPlayer;

namespace engine {
class AudioClip;
class Scene;
}  // namespace engine

namespace content {

// "trail", "dusk", "camp" (the level's playlist), "pause", "leaderboard"; null otherwise.
std::shared_ptr<engine::AudioClip> MusicClip(std::string_view name);

// A "MusicPlayer" object with its playlist and the pause and leaderboard tunes.
MusicPlayer& AddMusicPlayer(engine::Scene& scene, const std::vector<std::string_view>& playlist);

}  // namespace content
