/*
 * Keeps a source's play state and place in the clip on game time, and mirrors them to a backend
 * voice when there is an Audio service. Play starts over and asks for a voice, Update sends
 * changed settings and moves the position on, and Stop gives the voice up. Since playing, paused
 * and position do not depend on the voice, a source with voice 0 still runs its clip to the end.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/Audio.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"

namespace engine {

namespace {
constexpr float kTimeEpsilon = 1e-5f;  // a 1 s clip at 60 fps ends in its 60th frame
constexpr float kMaxPitch = 3;
}  // namespace

VoiceSettings AudioSource::Wanted() const {
    return {mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f), std::clamp(pitch, 0.0f, kMaxPitch), loop,
            ignoreListenerPause};
}

void AudioSource::ReleaseVoice() {
    if (voice == 0) return;
    if (Audio* a = Audio::Current()) a->backend().Stop(voice);
    voice = 0;
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("Can not play a disabled audio source");
        return;
    }
    ReleaseVoice();
    playing = false;
    paused = false;
    position = 0;
    if (!clip || clip->samples.empty()) return;
    playing = true;
    startFrame = Time::frameCount();
    sent = Wanted();
    if (Audio* a = Audio::Current()) voice = a->backend().Start(clip, sent, false);
}

void AudioSource::Stop() {
    ReleaseVoice();
    playing = false;
    paused = false;
    position = 0;
}

void AudioSource::Pause() {
    if (!playing || paused) return;
    paused = true;
    if (Audio* a = Audio::Current(); a && voice) a->backend().SetPaused(voice, true);
}

void AudioSource::UnPause() {
    if (!playing || !paused) return;
    paused = false;
    if (Audio* a = Audio::Current(); a && voice) a->backend().SetPaused(voice, false);
}

namespace {
// Held through Engine::Local rather than in a static; a source made with no engine is not counted.
struct SourcesMade {
    uint64_t count = 0;
};
}  // namespace

AudioSource::AudioSource() {
    if (Engine* e = Engine::CurrentOrNull()) ++e->Local<SourcesMade>().count;
}

uint64_t AudioSource::MadeCount() {
    Engine* e = Engine::CurrentOrNull();
    return e ? e->Local<SourcesMade>().count : 0;
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    ReleaseVoice();
}

void AudioSource::Update() {
    if (!playing || paused) return;
    Audio* audio = Audio::Current();
    VoiceSettings want = Wanted();
    // Compared with what was last sent, so a frame without changes makes no backend call.
    if (audio && voice &&
        (want.volume != sent.volume || want.pitch != sent.pitch || want.loop != sent.loop)) {
        audio->backend().Change(voice, want);
        sent = want;
    }
    if ((audio && audio->paused() && !ignoreListenerPause) || Time::frameCount() == startFrame) return;
    position += Time::deltaTime() * want.pitch;
    const float length = clip ? clip->length() : 0;
    if (position + kTimeEpsilon < length) return;
    // The remainder keeps the overshoot: a 1 s loop at 1.02 s goes on from 0.02. A clip that was
    // taken away has length 0 and goes to Stop, which keeps fmod from a zero divisor.
    if (loop && length > 0)
        position = std::fmod(position, length);
    else
        Stop();
}

}  // namespace engine
