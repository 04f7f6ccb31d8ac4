/*
 * Plays voices on SDL2_mixer channels and keeps a map from voice id to channel, sound and pause
 * state. Open sets up SDL, the mixer and the shared silent chunk in that order, and each failure
 * undoes what came before it. Start claims a channel and attaches RenderVoice, which the audio
 * thread then calls with a raw ChannelVoice pointer. That pointer rules the order of teardown: a
 * channel is halted before its voice is freed. A voice's own pause and the global pause are stored
 * apart, so that ending one does not cancel the other.
 */
#include "platform/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include <fmt/format.h>

#include "platform/audio/PitchedVoice.h"
#include "platform/engine/Debug.h"

namespace engine {

namespace {
constexpr int kFirstChannels = 32;
constexpr int kMostChannels = 128;
constexpr int kSilentFrames = 2048;

// Maps 0..1 to the mixer's 0..128, so 0.5 gives 64. The clamp matters below zero too: the mixer
// takes a negative volume as a query and sets nothing.
int MixVolume(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// What a channel's effect is handed: the voice and the device's fixed layout.
struct ChannelVoice {
    ChannelVoice(std::shared_ptr<const AudioClip> clip, const VoiceSettings& s, int deviceRate,
                 int deviceChannels)
        : sound(std::move(clip), s.pitch, s.loop), rate(deviceRate), channels(deviceChannels) {}
    PitchedVoice sound;
    int rate;
    int channels;
};

// On the audio thread: the channel's silent loop is overwritten with the voice's samples.
void SDLCALL RenderVoice(int /*channel*/, void* stream, int bytes, void* data) {
    auto* v = static_cast<ChannelVoice*>(data);
    // Two bytes a sample: 4096 bytes in stereo are 1024 frames.
    v->sound.Render(static_cast<int16_t*>(stream), bytes / (2 * v->channels), v->channels, v->rate);
}
}  // namespace

struct MixerAudioBackend::Impl {
    int rate = 0;
    int channels = 0;
    int channelCount = kFirstChannels;
    // The bytes silentLoop points into. The chunk does not copy them, so this must not be resized
    // or freed while the chunk is in use.
    std::vector<Uint8> silence;
    Mix_Chunk* silentLoop = nullptr;
    struct Voice {
        int channel;
        std::unique_ptr<ChannelVoice> sound;
        // The voice's own pause only; a channel stopped by the global pause still has false here.
        bool paused;
        bool ignorePause;
    };
    std::map<int, Voice> voices;
    // Ids begin at 1 because Start returns 0 for no voice.
    int nextVoice = 1;
    bool globalPause = false;
    bool warnedFull = false;
};

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string& whyNot) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        whyNot = SDL_GetError();
        return nullptr;
    }
    // The device may change the rate and the channel count but not the sample format, since
    // RenderVoice writes 16-bit samples. The values really granted are read back below.
    if (Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) != 0) {
        whyNot = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    Uint16 format = 0;
    Mix_QuerySpec(&impl->rate, &format, &impl->channels);
    if (format != AUDIO_S16SYS || impl->channels <= 0) {
        whyNot = fmt::format("the device gave format {:#x} with {} channels", format, impl->channels);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // The mixer marks a paused channel with the tick count, and a pause at tick 0 reads as
    // none: let the clock pass its first millisecond.
    while (SDL_GetTicks64() == 0)
        SDL_Delay(1);
    Mix_AllocateChannels(impl->channelCount);
    // Two bytes a sample: in stereo 2048 * 2 * 2 = 8192 bytes.
    impl->silence.assign(static_cast<size_t>(kSilentFrames * impl->channels * 2), 0);
    impl->silentLoop = Mix_QuickLoad_RAW(impl->silence.data(), static_cast<Uint32>(impl->silence.size()));
    if (!impl->silentLoop) {
        whyNot = Mix_GetError();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::make_unique<MixerAudioBackend>(std::move(impl));
}

MixerAudioBackend::MixerAudioBackend(std::unique_ptr<Impl> impl) : mix(std::move(impl)) {}

MixerAudioBackend::~MixerAudioBackend() {
    // Halting takes the effects off under the audio lock, so the voices can go after it.
    Mix_HaltChannel(-1);
    mix->voices.clear();
    Mix_FreeChunk(mix->silentLoop);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int MixerAudioBackend::Start(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings,
                             bool paused) {
    // The first -1 picks a free channel, the second loops the silence without end, so the channel
    // stays claimed until it is halted. When none is free the pool doubles, 32 to 64 to 128, and
    // after that Start gives up.
    int channel = Mix_PlayChannel(-1, mix->silentLoop, -1);
    while (channel < 0 && mix->channelCount < kMostChannels) {
        mix->channelCount *= 2;
        Mix_AllocateChannels(mix->channelCount);
        channel = Mix_PlayChannel(-1, mix->silentLoop, -1);
    }
    if (channel < 0) {
        // The flag is not reset, so a full mixer warns once and not on each further sound.
        if (!mix->warnedFull) Debug::LogWarning(fmt::format("Audio: no free channel ({})", Mix_GetError()));
        mix->warnedFull = true;
        return 0;
    }
    auto sound = std::make_unique<ChannelVoice>(std::move(clip), settings, mix->rate, mix->channels);
    Mix_Volume(channel, MixVolume(settings.volume));
    if (paused || (mix->globalPause && !settings.ignorePause)) Mix_Pause(channel);
    // Attached last, with volume and pause already set; until then the channel has only silence to
    // play.
    if (!Mix_RegisterEffect(channel, RenderVoice, nullptr, sound.get())) {
        Debug::LogWarning(
            fmt::format("Audio: cannot attach a voice to channel {} ({})", channel, Mix_GetError()));
        Mix_HaltChannel(channel);
        return 0;
    }
    int id = mix->nextVoice++;
    // Moving the unique_ptr leaves the ChannelVoice at the address the effect was given.
    mix->voices.emplace(id, Impl::Voice{channel, std::move(sound), paused, settings.ignorePause});
    return id;
}

void MixerAudioBackend::Stop(int voice) {
    auto it = mix->voices.find(voice);
    if (it == mix->voices.end()) return;
    // Halt first: it takes the effect off, and until then the audio thread may be reading the
    // ChannelVoice that erase frees.
    Mix_HaltChannel(it->second.channel);
    mix->voices.erase(it);
}

void MixerAudioBackend::SetPaused(int voice, bool paused) {
    auto it = mix->voices.find(voice);
    if (it == mix->voices.end()) return;
    it->second.paused = paused;
    if (mix->globalPause && !it->second.ignorePause) return;  // stays paused until the global pause ends
    if (paused)
        Mix_Pause(it->second.channel);
    else
        Mix_Resume(it->second.channel);
}

void MixerAudioBackend::Change(int voice, const VoiceSettings& settings) {
    auto it = mix->voices.find(voice);
    if (it == mix->voices.end()) return;
    Mix_Volume(it->second.channel, MixVolume(settings.volume));
    // No audio lock is needed here, as pitch and loop are atomics that the next Render picks up.
    it->second.sound->sound.SetPitch(settings.pitch);
    it->second.sound->sound.SetLoop(settings.loop);
}

void MixerAudioBackend::SetGlobalPause(bool paused) {
    if (paused == mix->globalPause) return;
    mix->globalPause = paused;
    if (paused) {
        Mix_Pause(-1);
        // The call above stopped every channel, so voices that ignore the global pause are set
        // going again, unless their own pause holds them.
        for (auto& [id, v] : mix->voices)
            if (v.ignorePause && !v.paused) Mix_Resume(v.channel);
        return;
    }
    for (auto& [id, v] : mix->voices)
        if (!v.paused) Mix_Resume(v.channel);
}

void MixerAudioBackend::SetMasterVolume(float volume) {
    Mix_MasterVolume(MixVolume(volume));
}

// Counts voices not yet stopped, including a one-shot that has run out and now renders silence.
int MixerAudioBackend::activeVoices() const {
    return static_cast<int>(mix->voices.size());
}

int MixerAudioBackend::deviceRate() const {
    return mix->rate;
}

int MixerAudioBackend::deviceChannels() const {
    return mix->channels;
}

bool MixerAudioBackend::ChannelPaused(int voice) const {
    auto it = mix->voices.find(voice);
    return it != mix->voices.end() && Mix_Paused(it->second.channel) != 0;
}

}  // namespace engine
