/*
 * Resamples a clip by stepping a fractional position through its samples, blending the two
 * neighbours linearly and copying the result to every output channel.
 */
#include "platform/audio/PitchedVoice.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"

namespace engine {

PitchedVoice::PitchedVoice(std::shared_ptr<const AudioClip> c, float p, bool l)
    : clip(std::move(c)), pitch(p), loop(l) {}

void PitchedVoice::Render(int16_t* out, int frames, int channels, int deviceRate) {
    const auto& s = clip->samples;
    const double n = static_cast<double>(s.size());
    // Clip samples per output frame: a 22050 Hz clip on a 44100 Hz device steps 0.5 at pitch 1 and
    // 1.0 at pitch 2.
    const double step = deviceRate > 0 ? static_cast<double>(pitch.load(std::memory_order_relaxed)) *
                                             clip->frequency / deviceRate
                                       : 0;
    const bool looping = loop.load(std::memory_order_relaxed);
    // Pitch 0 gives silence without setting done, so the sound keeps its place and carries on when
    // the pitch rises.
    if (s.empty() || step <= 0 || done.load(std::memory_order_relaxed)) {
        std::fill(out, out + static_cast<ptrdiff_t>(frames) * channels, int16_t{0});
        if (s.empty()) done = true;
        return;
    }
    for (int f = 0; f < frames; ++f) {
        int16_t value = 0;
        if (position >= n && looping) position = std::fmod(position, n);
        if (position < n) {
            size_t i = static_cast<size_t>(position);
            double frac = position - static_cast<double>(i);
            double a = s[i];
            // The last sample blends towards the first in a loop, which avoids a step at the seam.
            double b = i + 1 < s.size() ? s[i + 1] : (looping ? s[0] : a);
            value = static_cast<int16_t>(std::lround(a + (b - a) * frac));
            position += step;
        } else {
            done = true;
        }
        for (int c = 0; c < channels; ++c)
            out[static_cast<ptrdiff_t>(f) * channels + c] = value;
    }
}

}  // namespace engine
