/*
 * Makes clips from WAV files or generators, each path ending in FromSamples with mono 16-bit data.
 * A file is located, decoded by SDL, converted if its format differs, then copied into the sample
 * list. Every failure logs its cause and returns null, so callers must check the result.
 */
#include "platform/audio/AudioClip.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include <fmt/format.h>

#include "platform/audio/ClipSynth.h"
#include "platform/engine/Debug.h"
#include "platform/system/AssetLocator.h"

namespace engine {

std::filesystem::path AudioClip::FindAsset(std::string_view name) {
    return assets::Find("sounds/" + std::string(name) + ".wav");
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view name) {
    std::filesystem::path path = FindAsset(name);
    if (path.empty()) {
        Debug::LogWarning(fmt::format("Audio: no sound file assets/sounds/{}.wav", name));
        return nullptr;
    }
    return LoadFile(path, std::string(name));
}

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::filesystem::path& path, std::string name) {
    SDL_AudioSpec wav{};
    Uint8* data = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV(path.c_str(), &wav, &data, &size)) {
        Debug::LogWarning(fmt::format("Audio: cannot read {}: {}", path.string(), SDL_GetError()));
        return nullptr;
    }
    SDL_AudioCVT cvt;
    // The target rate is the file's own, so only sample format and channel count change. The
    // result is negative on error, 0 when no conversion is needed and 1 when it is.
    int built = SDL_BuildAudioCVT(&cvt, wav.format, wav.channels, wav.freq, AUDIO_S16SYS, 1, wav.freq);
    if (built < 0) {
        Debug::LogWarning(fmt::format("Audio: cannot convert {}: {}", path.string(), SDL_GetError()));
        SDL_FreeWAV(data);
        return nullptr;
    }
    // SDL converts in place and may need more room than the input on the way: with a len_mult of
    // 2, 1000 bytes get a buffer of 2000.
    std::vector<Uint8> buffer(static_cast<size_t>(size) * static_cast<size_t>(std::max(cvt.len_mult, 1)));
    std::copy(data, data + size, buffer.begin());
    SDL_FreeWAV(data);
    size_t bytes = size;
    if (built == 1) {
        cvt.buf = buffer.data();
        cvt.len = static_cast<int>(size);
        if (SDL_ConvertAudio(&cvt) != 0) {
            Debug::LogWarning(fmt::format("Audio: cannot convert {}: {}", path.string(), SDL_GetError()));
            return nullptr;
        }
        // The converted size can differ from the file's: 4000 bytes of 16-bit stereo become 2000
        // in mono, which is 1000 samples.
        bytes = static_cast<size_t>(cvt.len_cvt);
    }
    // The division drops an odd last byte, and the copy below is sized by whole samples to match.
    std::vector<int16_t> samples(bytes / sizeof(int16_t));
    std::memcpy(samples.data(), buffer.data(), samples.size() * sizeof(int16_t));
    return FromSamples(std::move(name), wav.freq, std::move(samples));
}

std::shared_ptr<AudioClip> AudioClip::Synth(std::string_view name) {
    auto samples = ClipSynth::Make(name);
    if (!samples) {
        Debug::LogWarning(fmt::format("Audio: no generator for sound '{}'", name));
        return nullptr;
    }
    return FromSamples(std::string(name), ClipSynth::kRate, std::move(*samples));
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, int frequency,
                                                  std::vector<int16_t> samples) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->frequency = frequency;
    clip->samples = std::move(samples);
    return clip;
}

}  // namespace engine
