// What the paint and outfit lock lists share: a stored bool array per list (true = still
// locked), built on first visit with only the default item open; the overlays that cover
// the locked items' buttons; and the rewarded video that unlocks one.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

struct LockList {
    // The stored list; on a first visit (nothing stored) one entry per item, all locked but
    // `openItem`, stored at once. A stored list comes back as stored, whatever its length.
    static std::vector<bool> Load(std::string_view key, int count, int openItem);
    static void Save(std::string_view key, const std::vector<bool>& isLocked);
    // Overlay i shows exactly when entry i exists and is locked; with no list all hide.
    static void ShowOverlays(const std::vector<engine::Ref<engine::GameObject>>& overlays,
                             const std::vector<bool>* isLocked);
    // Without an advertising manager the reward comes at once; otherwise after a watched
    // video, and only while `asker` lives.
    static void RewardedVideo(const engine::Object& asker, std::function<void()> reward);
};
