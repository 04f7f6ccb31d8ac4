// An event a network client raises, with handlers that subscribe and unsubscribe by the
// number Subscribe returned (a component subscribes while it is enabled).
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class NetworkEvent {
public:
    using Handler = std::function<void(Args...)>;

    int Subscribe(Handler handler) {
        handlers.push_back({++lastId, std::move(handler)});
        return lastId;
    }
    void Unsubscribe(int id) {
        std::erase_if(handlers, [id](const Entry& e) { return e.id == id; });
    }
    size_t Count() const { return handlers.size(); }

    // Each handler subscribed when the event is raised hears it, unless an earlier one
    // unsubscribed it meanwhile.
    void Raise(Args... args) const {
        std::vector<int> ids;
        for (const Entry& e : handlers)
            ids.push_back(e.id);
        for (int id : ids)
            for (const Entry& e : handlers)
                if (e.id == id) {
                    Handler h = e.handler;  // the handler may unsubscribe itself
                    h(args...);
                    break;
                }
    }

private:
    struct Entry {
        int id;
        Handler handler;
    };
    std::vector<Entry> handlers;
    int lastId = 0;
};

}  // namespace engine
