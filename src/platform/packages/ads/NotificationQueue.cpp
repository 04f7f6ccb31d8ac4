/*
 * Keeps delayed callbacks and runs them when the engine's unscaled clock reaches their due time.
 */
#include "platform/packages/ads/NotificationQueue.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace engine {

namespace {
constexpr double kTimeEpsilon = 1e-6;  // float frame steps must not leave a due item one frame late
}

double NotificationQueue::Now() {
    const Engine* e = Engine::CurrentOrNull();
    return e ? e->time().unscaledTime : 0.0;
}

void NotificationQueue::Post(float delay, Notification notification) {
    // A negative delay counts as zero. The order number settles ties between items due at the same
    // moment.
    items.push_back({Now() + std::max(0.0f, delay), nextOrder++, std::move(notification)});
}

void NotificationQueue::Deliver() {
    const double now = Now() + kTimeEpsilon;
    const uint64_t batchEnd = nextOrder;
    std::vector<Item> due;
    // Due items are moved out before any of them runs, because a callback may post and so
    // reallocate the vector.
    auto keep = std::stable_partition(items.begin(), items.end(),
                                      [&](const Item& i) { return !(i.due <= now && i.order < batchEnd); });
    due.assign(std::make_move_iterator(keep), std::make_move_iterator(items.end()));
    items.erase(keep, items.end());
    std::sort(due.begin(), due.end(), [](const Item& a, const Item& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (auto& item : due)
        if (item.run) item.run();
}

}  // namespace engine
