// A clip's name, and a list of them, as models and animals keep them: immutable text held
// once and shared by every copy, so that a herd of thousands made from one template holds
// each name (and the list a decision draws from) once, in a pointer apiece. Both read and
// compare like strings; assigning a new text makes a new one, never changes the shared one.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
// One immutable value with a count of its holders. The count is atomic: a template's names
// are built once for the process and copied by every engine that makes the template.
template <class T>
class SharedValue {
public:
    SharedValue() = default;
    explicit SharedValue(T value) : block(new Block{{1}, std::move(value)}) {}
    SharedValue(const SharedValue& o) noexcept : block(o.block) {
        if (block) block->holders.fetch_add(1, std::memory_order_relaxed);
    }
    SharedValue(SharedValue&& o) noexcept : block(std::exchange(o.block, nullptr)) {}
    SharedValue& operator=(SharedValue o) noexcept {
        std::swap(block, o.block);
        return *this;
    }
    ~SharedValue() {
        if (block && block->holders.fetch_sub(1, std::memory_order_acq_rel) == 1) delete block;
    }

    const T* get() const { return block ? &block->value : nullptr; }
    bool SameAs(const SharedValue& o) const { return block == o.block; }

private:
    struct Block {
        std::atomic<uint32_t> holders;
        T value;
    };
    Block* block = nullptr;
};
}  // namespace detail

class ClipName {
public:
    ClipName() = default;
    ClipName(std::string_view text);
    ClipName(const char* text) : ClipName(std::string_view(text)) {}
    ClipName(const std::string& text) : ClipName(std::string_view(text)) {}

    const std::string& str() const;
    operator std::string_view() const { return str(); }
    bool empty() const { return !text.get(); }
    std::size_t size() const { return str().size(); }

    friend bool operator==(const ClipName& a, std::string_view b) { return a.str() == b; }
    friend bool operator==(const ClipName& a, const ClipName& b) {
        return a.text.SameAs(b.text) || a.str() == b.str();
    }
    friend bool operator==(const ClipName& a, const char* b) { return a.str() == b; }
    friend bool operator==(const ClipName& a, const std::string& b) { return a.str() == b; }

private:
    detail::SharedValue<std::string> text;  // null for the empty name
};

std::ostream& operator<<(std::ostream& out, const ClipName& name);

// The names a decision draws from.
class ClipList {
public:
    ClipList() = default;
    ClipList(std::vector<ClipName> names);
    ClipList(std::initializer_list<ClipName> names) : ClipList(std::vector<ClipName>(names)) {}
    ClipList(const std::vector<std::string>& names);

    std::size_t size() const { return names.get() ? names.get()->size() : 0; }
    bool empty() const { return size() == 0; }
    const ClipName& operator[](std::size_t i) const { return (*names.get())[i]; }
    const ClipName* begin() const { return empty() ? nullptr : names.get()->data(); }
    const ClipName* end() const { return begin() + size(); }

private:
    detail::SharedValue<std::vector<ClipName>> names;  // null for the empty list
};

}  // namespace engine
