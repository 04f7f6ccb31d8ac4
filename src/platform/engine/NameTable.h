// The names by which the game reaches a component: messages ("OnHit", "Resurrection" ...),
// routines started by name ("GameOver", "ChangeColor" ...) and delayed calls ("LoadGame",
// "Deactivate" ...; a delayed call is a message sent later). Each class lists its names in
// one small table:
//
//     const engine::NameTable* Enemy2::Names() const {
//         static const auto table = engine::NameTable::Of<Enemy2>([](auto& t) {
//             t.Message("OnHit", &Enemy2::OnHit);
//             t.Routine("GameOver", &Enemy2::GameOver);
//         });
//         return &table;
//     }
#pragma once

#include <any>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/Routine.h"

namespace engine {

class Behaviour;
using MessageArg = std::any;

namespace detail {
void WarnBadArgument(std::string_view expected);

// Reads a message argument as A: the exact type, a number converted to another number, or a
// type built from a number (a hit record from a script's damage value).
template <class A>
std::decay_t<A> ArgAs(const MessageArg& arg) {
    using D = std::decay_t<A>;
    if (const D* p = std::any_cast<D>(&arg)) return *p;
    double number = 0;
    bool isNumber = true;
    if (const float* f = std::any_cast<float>(&arg))
        number = *f;
    else if (const int* i = std::any_cast<int>(&arg))
        number = *i;
    else if (const double* d = std::any_cast<double>(&arg))
        number = *d;
    else
        isNumber = false;
    if constexpr (std::is_integral_v<D>) {
        // Casting a number the type cannot hold is undefined: 3e9 as an int became a debt.
        // The bounds are exact doubles: lowest - 1 and max + 1 (max / 2 + 0.5 is max + 1 halved).
        constexpr double below = static_cast<double>(std::numeric_limits<D>::lowest()) - 1;
        constexpr double above = (static_cast<double>(std::numeric_limits<D>::max()) / 2 + 0.5) * 2;
        if (isNumber && number > below && number < above) return static_cast<D>(number);
    } else if constexpr (std::is_arithmetic_v<D>) {
        if (isNumber && std::fabs(number) <= static_cast<double>(std::numeric_limits<D>::max()))
            return static_cast<D>(number);
    } else if constexpr (std::is_constructible_v<D, float>) {
        if (isNumber) return D(static_cast<float>(number));
    }
    if (arg.has_value()) WarnBadArgument(typeid(D).name());
    if constexpr (std::is_default_constructible_v<D>)
        return D{};
    else
        std::terminate();
}
}  // namespace detail

class NameTable {
public:
    enum class Kind { Message, Routine };
    struct Entry {
        std::string name;
        Kind kind;
        std::function<void(Behaviour&, const MessageArg&)> call;              // messages
        std::function<engine::Routine(Behaviour&, const MessageArg&)> start;  // routines
    };

    template <class T>
    class Builder {
    public:
        explicit Builder(NameTable& t) : table(t) {}
        void Message(std::string name, void (T::*m)()) {
            table.Add({std::move(name),
                       Kind::Message,
                       [m](Behaviour& b, const MessageArg&) { (static_cast<T&>(b).*m)(); },
                       {}});
        }
        template <class A>
        void Message(std::string name, void (T::*m)(A)) {
            table.Add(
                {std::move(name),
                 Kind::Message,
                 [m](Behaviour& b, const MessageArg& a) { (static_cast<T&>(b).*m)(detail::ArgAs<A>(a)); },
                 {}});
        }
        void Routine(std::string name, engine::Routine (T::*m)()) {
            table.Add({std::move(name), Kind::Routine, {}, [m](Behaviour& b, const MessageArg&) {
                           return (static_cast<T&>(b).*m)();
                       }});
        }
        template <class A>
        void Routine(std::string name, engine::Routine (T::*m)(A)) {
            table.Add({std::move(name), Kind::Routine, {}, [m](Behaviour& b, const MessageArg& a) {
                           return (static_cast<T&>(b).*m)(detail::ArgAs<A>(a));
                       }});
        }

    private:
        NameTable& table;
    };

    template <class T, class F>
    static NameTable Of(F describe, const NameTable* base = nullptr) {
        NameTable t;
        if (base) t.entries = base->entries;
        Builder<T> b(t);
        describe(b);
        return t;
    }

    const Entry* Find(std::string_view name, Kind kind) const;
    const std::vector<Entry>& Entries() const { return entries; }

private:
    void Add(Entry e);
    std::vector<Entry> entries;
};

}  // namespace engine
