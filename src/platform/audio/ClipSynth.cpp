#include "platform/audio/ClipSynth.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kTwoPi = 6.28318530718f;

// Builds `seconds` of sound from a function of time in seconds returning -1..1.
template <class F>
std::vector<int16_t> Render(float seconds, F&& wave) {
    const int n = static_cast<int>(seconds * ClipSynth::kRate);
    std::vector<int16_t> out(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / ClipSynth::kRate;
        float v = std::clamp(wave(t), -1.0f, 1.0f);
        out[static_cast<size_t>(i)] =
            static_cast<int16_t>(std::lround(v * 26000));  // headroom below full scale
    }
    return out;
}

// Short fades at both ends so a one-shot never clicks.
float Edges(float t, float seconds, float fade = 0.005f) {
    return std::min({1.0f, t / fade, (seconds - t) / fade});
}

// A small deterministic noise source.
class Noise {
public:
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }

private:
    uint32_t state = 0x9e3779b9u;
};

std::vector<int16_t> EngineHum() {
    // Whole cycles of every partial in one second, so the loop is seamless.
    return Render(1.0f, [](float t) {
        float w = std::sin(kTwoPi * 55 * t) * 0.5f + std::sin(kTwoPi * 110 * t) * 0.25f +
                  std::sin(kTwoPi * 165 * t) * 0.12f + std::sin(kTwoPi * 220 * t) * 0.06f;
        float throb = 0.8f + 0.2f * std::sin(kTwoPi * 11 * t);  // the cylinders' beat
        return w * throb;
    });
}

std::vector<int16_t> Coin() {
    const float len = 0.35f;
    return Render(len, [len](float t) {
        float f = t < 0.07f ? 988.0f : 1319.0f;
        float decay = t < 0.07f ? 1.0f : std::exp(-(t - 0.07f) * 9);
        return std::sin(kTwoPi * f * t) * 0.6f * decay * Edges(t, len);
    });
}

std::vector<int16_t> Click() {
    const float len = 0.03f;
    return Render(len, [len](float t) {
        return std::sin(kTwoPi * 2000 * t) * std::exp(-t * 200) * Edges(t, len, 0.001f);
    });
}

std::vector<int16_t> Horn() {
    const float len = 0.6f;
    return Render(len, [len](float t) {
        // Two detuned reeds, softened squares.
        auto reed = [t](float f) { return std::tanh(3 * std::sin(kTwoPi * f * t)) * 0.3f; };
        return (reed(370) + reed(466)) * Edges(t, len, 0.03f);
    });
}

std::vector<int16_t> Shot() {
    const float len = 0.5f;
    Noise noise;
    float low = 0;
    return Render(len, [&](float t) {
        low += (noise.Next() - low) * 0.25f;  // a darker crack
        float thump = std::sin(kTwoPi * 60 * t) * std::exp(-t * 12) * 0.5f;
        return (low * 1.6f * std::exp(-t * 14) + thump) * Edges(t, len, 0.001f);
    });
}

std::vector<int16_t> Ambient() {
    // Low-passed noise with slow gusts; the last quarter second is blended into the first so
    // that the loop does not click.
    const float len = 4.0f, overlap = 0.25f;
    Noise noise;
    float low = 0;
    std::vector<int16_t> raw = Render(len + overlap, [&](float t) {
        low += (noise.Next() - low) * 0.02f;
        float gust = 0.6f + 0.4f * std::sin(kTwoPi * 0.25f * t) * std::sin(kTwoPi * 0.5f * t + 1);
        return low * 4.0f * gust;
    });
    const size_t n = static_cast<size_t>(len * ClipSynth::kRate);
    const size_t m = raw.size() - n;
    for (size_t i = 0; i < m; ++i) {
        float a = static_cast<float>(i) / static_cast<float>(m);
        raw[i] = static_cast<int16_t>(std::lround(raw[i] * a + raw[n + i] * (1 - a)));
    }
    raw.resize(n);
    return raw;
}

std::vector<int16_t> Beep() {
    const float len = 0.15f;
    return Render(len, [len](float t) { return std::sin(kTwoPi * 880 * t) * 0.5f * Edges(t, len, 0.01f); });
}

// A low growl that swells and breaks off: a big animal going for the hunter.
std::vector<int16_t> Roar() {
    const float len = 1.2f;
    Noise noise;
    float low = 0;
    return Render(len, [&](float t) {
        low += (noise.Next() - low) * 0.08f;
        const float f = 95 + 40 * std::sin(kTwoPi * 1.3f * t);
        const float swell = std::sin(3.14159f * t / len);
        return (std::tanh(2.5f * std::sin(kTwoPi * f * t)) * 0.45f + low * 1.5f) * swell;
    });
}

// A short dull knock: the bullet went home.
std::vector<int16_t> Hit() {
    const float len = 0.18f;
    return Render(len, [len](float t) {
        return std::sin(kTwoPi * (320 - 900 * t) * t) * std::exp(-t * 25) * 0.8f * Edges(t, len, 0.002f);
    });
}

// Three rising notes: the animal is down.
std::vector<int16_t> Kill() {
    const float len = 0.6f;
    return Render(len, [len](float t) {
        const float f = t < 0.15f ? 523.0f : t < 0.3f ? 659.0f : 784.0f;
        return std::sin(kTwoPi * f * t) * 0.5f * std::exp(-std::fmod(t, 0.15f) * 4) * Edges(t, len, 0.01f);
    });
}

}  // namespace

std::optional<std::vector<int16_t>> ClipSynth::Make(std::string_view name) {
    if (name == "engine") return EngineHum();
    if (name == "coin") return Coin();
    if (name == "click") return Click();
    if (name == "horn") return Horn();
    if (name == "shot") return Shot();
    if (name == "ambient") return Ambient();
    if (name == "beep") return Beep();
    if (name == "roar") return Roar();
    if (name == "hit") return Hit();
    if (name == "kill") return Kill();
    return std::nullopt;
}

const std::vector<std::string_view>& ClipSynth::Names() {
    static const std::vector<std::string_view> names = {"engine",  "coin", "click", "horn", "shot",
                                                        "ambient", "beep", "roar",  "hit",  "kill"};
    return names;
}

}  // namespace engine
