// The audio service: the backend that makes the noise, the global pause and volume, and a
// cache of clips by name. Register one per engine:
//     engine.AddService(headless ? Audio::Silent() : Audio::ForDevice());
// Without the service, sources still keep time (and play silently), but nothing can pause
// them all.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Service.h"

namespace engine {

class Audio : public Service {
public:
    explicit Audio(std::unique_ptr<AudioBackend> backend);
    ~Audio() override;
    ServicePhase Phase() const override { return ServicePhase::Update; }  // no per-frame work

    // SDL2_mixer on the default device; with no device, one warning and silence.
    static std::unique_ptr<Audio> ForDevice();
    static std::unique_ptr<Audio> Silent();
    static Audio* Current();  // the running engine's, or null

    AudioBackend& backend() { return *sound; }
    const char* backendName() const { return sound->name(); }

    // Every source stops where it is (and keeps reporting playing) until unpaused.
    void SetPaused(bool paused);
    bool paused() const { return globalPause; }
    void SetVolume(float volume);  // 0..1 over everything
    float volume() const { return masterVolume; }

    // assets/sounds/<name>.wav, else the generator of that name; loaded once. Null (warned
    // once) when neither exists.
    std::shared_ptr<AudioClip> Clip(std::string_view name);

private:
    std::unique_ptr<AudioBackend> sound;
    bool globalPause = false;
    float masterVolume = 1;
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips;
};

}  // namespace engine
