// What a render-layer call returns when it can fail for reasons outside the game (no display,
// a driver that refuses a context, an unwritable path): the value, or the message to log.
#pragma once

#include <cassert>
#include <string>
#include <utility>
#include <variant>

namespace engine {

struct RenderError {
    std::string message;  // says what failed and why, ready for the log
};

template <class T>
class RenderResult {
public:
    RenderResult(T value) : state(std::in_place_index<0>, std::move(value)) {}
    RenderResult(RenderError error) : state(std::in_place_index<1>, std::move(error)) {}

    bool Ok() const { return state.index() == 0; }
    explicit operator bool() const { return Ok(); }
    T& Value() {
        assert(Ok() && "RenderResult::Value on a failed result; check Ok() first");
        return std::get<0>(state);
    }
    const T& Value() const {
        assert(Ok() && "RenderResult::Value on a failed result; check Ok() first");
        return std::get<0>(state);
    }
    const std::string& Error() const {
        static const std::string none;
        return Ok() ? none : std::get<1>(state).message;
    }

private:
    std::variant<T, RenderError> state;
};

// The same for calls that give nothing back but can fail.
class RenderStatus {
public:
    RenderStatus() = default;  // success
    RenderStatus(RenderError error) : failed(true), message(std::move(error.message)) {}

    bool Ok() const { return !failed; }
    explicit operator bool() const { return Ok(); }
    const std::string& Error() const { return message; }

private:
    bool failed = false;
    std::string message;
};

}  // namespace engine
