// A client's hold on the listener it was handed. When the listener is an engine object (a
// component), the hold reads as null once it is destroyed, so a notification for a listener
// that is gone is dropped rather than delivered to freed memory. Any other listener must
// outlive the client's notifications.
#pragma once

#include <memory>
#include <type_traits>

#include "platform/engine/Object.h"

namespace engine {

template <class Listener>
class ListenerRef {
public:
    ListenerRef() = default;
    template <class T, class = std::enable_if_t<std::is_convertible_v<T*, Listener*>>>
    ListenerRef(T& listener) : ptr(&listener) {  // implicit, like the plain reference it stands for
        if constexpr (std::is_base_of_v<Object, T>) life = listener.Life();
    }

    Listener* get() const {
        if (life && !life->alive) return nullptr;
        return ptr;
    }
    explicit operator bool() const { return get() != nullptr; }

private:
    Listener* ptr = nullptr;
    LifeHandle life;  // null: not an engine object, assumed alive
};

}  // namespace engine
