#include "platform/engine/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <unordered_map>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SlotPool.h"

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

namespace {
// Components made while no engine runs (a test's own) share these.
SizedSlots& SlotsOfNoEngine() {
    static SizedSlots slots;
    return slots;
}
}  // namespace

void* Component::SlotFor(std::size_t bytes, std::size_t align) {
    Engine* e = Engine::CurrentOrNull();
    return (e ? e->componentSlots : SlotsOfNoEngine()).Allocate(bytes, align);
}

// Slots are found again from their address alone, so a component may outlive the engine
// (or the pool) it was made in; a size past the slots' takes a heap block as before.
void* Component::operator new(std::size_t bytes) {
    if (!SizedSlots::Takes(bytes, alignof(std::max_align_t))) return ::operator new(bytes);
    return SlotFor(bytes, alignof(std::max_align_t));
}

void* Component::operator new(std::size_t bytes, std::align_val_t align) {
    const auto a = static_cast<std::size_t>(align);
    if (!SizedSlots::Takes(bytes, a)) return ::operator new(bytes, align);
    return SlotFor(bytes, a);
}

void Component::operator delete(void* p, std::size_t bytes) noexcept {
    if (!SizedSlots::Takes(bytes, alignof(std::max_align_t)))
        ::operator delete(p);
    else
        SlotPool::Free(p);
}

void Component::operator delete(void* p, std::size_t bytes, std::align_val_t align) noexcept {
    if (!SizedSlots::Takes(bytes, static_cast<std::size_t>(align)))
        ::operator delete(p, align);
    else
        SlotPool::Free(p);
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
