// What a simulated network client has to tell the game waits here until it is due, on the
// engine's unscaled clock, and is delivered at the start of a frame on the main thread: never
// inside the call that caused it, so a handler may call the client again freely.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class NotificationQueue {
public:
    using Notification = std::function<void()>;

    // The running engine's unscaled seconds since start; 0 when no engine runs.
    static double Now();

    // Due `delay` unscaled seconds from now; 0 means the next delivery.
    void Post(float delay, Notification notification);
    // Runs everything due, earliest first and in posting order among equals. What is posted
    // meanwhile waits for the next call, even when it is already due.
    void Deliver();
    size_t Pending() const { return items.size(); }
    void Clear() { items.clear(); }

private:
    struct Item {
        double due;
        uint64_t order;
        Notification run;
    };

    // ---- run time ----
    std::vector<Item> items;
    uint64_t nextOrder = 0;
};

}  // namespace engine
