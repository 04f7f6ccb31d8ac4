#include "platform/engine/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <unordered_map>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SlotPool.h"

namespace engine {

void* Component::operator new(std::size_t bytes) {
    if (!SlotPools::Fits(bytes)) return ::operator new(bytes);
    if (Engine* e = Engine::CurrentOrNull()) return e->componentSlots.Allocate(bytes);
    // Made outside any engine: a pool of its own, let go at once, so the slot's block lives
    // exactly as long as the component.
    SlotPool own(bytes);
    return own.Allocate();
}

void Component::operator delete(void* p, std::size_t bytes) noexcept {
    if (SlotPools::Fits(bytes))
        SlotPool::Free(p);
    else
        ::operator delete(p);
}

Transform& Component::transform() const {
    return owner->transform();
}

const std::string& Component::name() const {
    return owner->name;
}

bool Component::CompareTag(std::string_view tag) const {
    return owner->CompareTag(tag);
}

const std::string& Component::TypeName() const {
    // Names are the same for the life of the process: one cache for all engines.
    static std::unordered_map<const std::type_info*, std::string> cache;
    const std::type_info* t = type ? type : &typeid(*this);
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
