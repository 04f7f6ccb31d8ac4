// A clip of the clip player: a name, a length and what happens at its end, plus messages
// sent to the object at given times in the clip (a footstep, the moment a bite lands).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/NameTable.h"

namespace engine {

enum class WrapMode {
    Once,          // plays to the end, then stops (isPlaying false) and leaves the last pose
    Loop,          // starts again at the end
    ClampForever,  // holds the last pose and keeps reporting playing
};

struct AnimationEvent {
    float time = 0;       // seconds from the start of the clip
    std::string message;  // sent with SendMessage to the object, once per pass
    MessageArg argument;  // optional
};

struct AnimationClip {
    std::string name;
    float length = 1;  // seconds
    WrapMode wrapMode = WrapMode::Once;
    std::vector<AnimationEvent> events;
};

// A clip as the player is playing it: the clip itself is shared, only the playback is its own.
struct AnimationState {
    const AnimationClip* clip = nullptr;  // never null in a state the player hands out
    float time = 0;                       // seconds since the clip started; grows across the passes of a loop
    float speed = 1;                      // 2 plays twice as fast
    float weight = 0;                     // blend weight while cross-fading, 0..1

    float normalizedTime() const { return clip->length > 0 ? time / clip->length : 1; }
    // 0..1 within the current pass (the end pass of a clip that does not loop stays at 1).
    float place() const;

    // ---- run-time of the fade ----
    float fadeTarget = 0;  // weight it is fading to
    float fadeRate = 0;    // weight per second; 0: not fading

    // The small ones together at the end, so a state is 32 bytes.
    uint16_t clipIndex = 0;   // the clip's place in the player's list, shared clips first
    bool enabled = false;     // playing
    bool freshStart = false;  // an event at exactly time 0 still fires
};

}  // namespace engine
