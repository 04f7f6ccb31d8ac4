#include "platform/engine/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <unordered_map>

#include "platform/engine/GameObject.h"

namespace engine {

Transform& Component::transform() const {
    return owner->transform();
}

const ObjectName& Component::name() const {
    return owner->name;
}

bool Component::CompareTag(std::string_view tag) const {
    return owner->CompareTag(tag);
}

const std::string& Component::TypeName() const {
    // Names are the same for the life of the process: one cache for all engines.
    static std::unordered_map<const std::type_info*, std::string> cache;
    const std::type_info* t = &typeid(*this);
    auto it = cache.find(t);
    if (it != cache.end()) return it->second;
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(t->name(), nullptr, nullptr, &status), std::free);
    std::string full = status == 0 && demangled ? demangled.get() : t->name();
    auto colon = full.rfind("::");
    return cache.emplace(t, colon == std::string::npos ? full : full.substr(colon + 2)).first->second;
}

}  // namespace engine
