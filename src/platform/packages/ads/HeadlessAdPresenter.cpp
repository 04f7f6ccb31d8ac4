#include "platform/packages/ads/HeadlessAdPresenter.h"

#include <utility>

namespace engine {

namespace {
constexpr double kTimeEpsilon = 1e-6;  // sums of float frame steps fall a hair short
}

void HeadlessAdPresenter::Open(const AdPresentation& ad, Finished done) {
    if (showing) End(AdEnd::Interrupted);  // clients open one at a time; a stray second one wins
    showing = ad;
    finished = std::move(done);
    elapsed = 0;
}

void HeadlessAdPresenter::Tick(float unscaledDt) {
    if (!showing) return;
    elapsed += unscaledDt;
    const AdPresentation& ad = *showing;
    if (ad.scriptedClose >= 0 && ad.scriptedClose < ad.length && elapsed + kTimeEpsilon >= ad.scriptedClose)
        End(AdEnd::Closed);
    else if (elapsed + kTimeEpsilon >= ad.length)
        End(AdEnd::Watched);
}

void HeadlessAdPresenter::End(AdEnd how) {
    showing.reset();
    Finished done = std::move(finished);
    finished = nullptr;
    if (done) done(how);
}

}  // namespace engine
