#include "platform/engine/NameTable.h"

#include <fmt/format.h>

#include "platform/engine/Debug.h"

namespace engine {

namespace detail {
void WarnBadArgument(std::string_view expected) {
    Debug::LogWarning(fmt::format("message argument is not a {}; using its default", expected));
}
}  // namespace detail

const NameTable::Entry* NameTable::Find(std::string_view name, Kind kind) const {
    for (const auto& e : entries)
        if (e.kind == kind && e.name == name) return &e;
    return nullptr;
}

void NameTable::Add(Entry e) {
    // A derived class's entry replaces its base's of the same name.
    for (auto& existing : entries)
        if (existing.kind == e.kind && existing.name == e.name) {
            existing = std::move(e);
            return;
        }
    entries.push_back(std::move(e));
}

}  // namespace engine
