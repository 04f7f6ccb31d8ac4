// A list of callables that a scene builder fills: button clicks, trigger zones, view
// arrivals. Invoking runs them in the order they were added; a callable added while the
// list runs waits for the next invocation.
#pragma once

#include <functional>
#include <vector>

namespace engine {

template <class... Args>
class EventList {
public:
    using Callable = std::function<void(Args...)>;

    void AddListener(Callable c) { calls.push_back(std::move(c)); }
    void RemoveAllListeners() { calls.clear(); }
    size_t Count() const { return calls.size(); }
    bool Empty() const { return calls.empty(); }

    void Invoke(Args... args) const {
        auto snapshot = calls;
        for (auto& c : snapshot)
            if (c) c(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    std::vector<Callable> calls;
};

}  // namespace engine
