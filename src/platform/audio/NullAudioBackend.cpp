/*
 * Hands out voice ids from 1 upward and ignores the clip and its settings.
 */
#include "platform/audio/NullAudioBackend.h"

namespace engine {

int NullAudioBackend::Start(std::shared_ptr<const AudioClip> /*clip*/, const VoiceSettings& /*settings*/,
                            bool /*paused*/) {
    int id = nextVoice++;
    voices.insert(id);
    return id;
}

}  // namespace engine
