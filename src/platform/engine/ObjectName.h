// An object's name. A herd's animals carry the same few names ("Body", "Head", "Myself") ten
// thousand times over, so the text is kept once in the engine's table of names and an object
// holds a pointer to it (null for the empty name). It reads and assigns like a std::string.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace engine {

class NameTexts;

// One name's text, shared by every object that carries it; the characters (and a closing
// NUL) follow it in the same heap block.
struct NameText {
    std::uint32_t holders;
    std::uint32_t size;
    NameTexts* table;  // null once its table is gone, or when made without an engine
    NameText* next;    // in its bucket of the table

    std::string_view view() const { return {chars(), size}; }
    const char* chars() const { return reinterpret_cast<const char*>(this + 1); }
    static NameText* Make(std::string_view text, NameTexts* table);
    static void Free(NameText* t) noexcept;
};

// An engine's names: a text is kept while some object carries it. The texts chain through
// their buckets themselves, so a name of its own (one animal's "herd 12") costs its block and
// a bucket's word.
class NameTexts {
public:
    NameTexts() = default;
    NameTexts(const NameTexts&) = delete;
    NameTexts& operator=(const NameTexts&) = delete;
    ~NameTexts();

    NameText* Get(std::string_view text);
    void Forget(const NameText& t) noexcept;
    std::size_t size() const { return count; }

private:
    NameText*& Bucket(std::string_view text);
    void Regrow();
    std::vector<NameText*> buckets;
    std::size_t count = 0;
};

class ObjectName {
public:
    ObjectName() = default;
    ObjectName(std::string_view text) : entry(Take(text)) {}  // NOLINT: reads as its text
    ObjectName(const char* text) : ObjectName(std::string_view(text)) {}
    ObjectName(const std::string& text) : ObjectName(std::string_view(text)) {}
    ObjectName(const ObjectName& o) noexcept : entry(o.entry) {
        if (entry) ++entry->holders;
    }
    ObjectName(ObjectName&& o) noexcept : entry(o.entry) { o.entry = nullptr; }
    ObjectName& operator=(const ObjectName& o) noexcept {
        ObjectName copy(o);
        std::swap(entry, copy.entry);
        return *this;
    }
    ObjectName& operator=(ObjectName&& o) noexcept {
        std::swap(entry, o.entry);
        return *this;
    }
    ObjectName& operator=(std::string_view text) { return *this = ObjectName(text); }
    ObjectName& operator=(const char* text) { return *this = ObjectName(text); }
    ObjectName& operator=(const std::string& text) { return *this = ObjectName(text); }
    ~ObjectName() { Let(entry); }

    std::string_view view() const { return entry ? entry->view() : std::string_view(); }
    std::string str() const { return std::string(view()); }
    operator std::string() const { return str(); }        // NOLINT: reads as its text
    operator std::string_view() const { return view(); }  // NOLINT: as above
    const char* c_str() const { return entry ? entry->chars() : ""; }
    const char* data() const { return c_str(); }
    bool empty() const { return !entry; }
    std::size_t size() const { return entry ? entry->size : 0; }
    std::size_t length() const { return size(); }
    std::size_t find(std::string_view s, std::size_t pos = 0) const { return view().find(s, pos); }
    std::size_t rfind(std::string_view s, std::size_t pos = std::string::npos) const {
        return view().rfind(s, pos);
    }
    std::string substr(std::size_t pos, std::size_t n = std::string::npos) const {
        return std::string(view().substr(pos, n));
    }
    bool starts_with(std::string_view s) const { return view().starts_with(s); }
    bool ends_with(std::string_view s) const { return view().ends_with(s); }

    // Names of one engine share their text, so the same text is most often the same pointer.
    bool operator==(const ObjectName& o) const { return entry == o.entry || view() == o.view(); }
    bool operator==(std::string_view t) const { return view() == t; }
    bool operator==(const std::string& t) const { return view() == t; }
    bool operator==(const char* t) const { return view() == t; }
    std::strong_ordering operator<=>(const ObjectName& o) const { return view().compare(o.view()) <=> 0; }
    std::strong_ordering operator<=>(std::string_view t) const { return view().compare(t) <=> 0; }

    friend std::string operator+(const ObjectName& a, std::string_view b) { return a.str().append(b); }
    friend std::string operator+(std::string_view a, const ObjectName& b) {
        return std::string(a).append(b.view());
    }
    friend std::string operator+(const ObjectName& a, const std::string& b) { return a.str() + b; }
    friend std::string operator+(const std::string& a, const ObjectName& b) {
        return std::string(a).append(b.view());
    }
    friend std::string operator+(const ObjectName& a, const char* b) { return a.str() + b; }
    friend std::string operator+(const char* a, const ObjectName& b) {
        return std::string(a).append(b.view());
    }
    friend std::string operator+(const ObjectName& a, const ObjectName& b) {
        return a.str().append(b.view());
    }
    friend std::string operator+(const ObjectName& a, char b) { return a.str() + b; }
    friend std::string operator+(std::string&& a, const ObjectName& b) {
        return std::move(a.append(b.view()));
    }
    friend std::ostream& operator<<(std::ostream& out, const ObjectName& n);

private:
    static NameText* Take(std::string_view text);  // the running engine's, when there is one
    static void Let(NameText* t) noexcept {
        if (t && --t->holders == 0) NameText::Free(t);
    }
    NameText* entry = nullptr;
};

}  // namespace engine

template <>
struct std::hash<engine::ObjectName> {
    std::size_t operator()(const engine::ObjectName& n) const noexcept {
        return std::hash<std::string_view>{}(n.view());
    }
};

// Formats as its text.
template <>
struct fmt::formatter<engine::ObjectName> : fmt::formatter<std::string_view> {
    auto format(const engine::ObjectName& n, format_context& ctx) const {
        return fmt::formatter<std::string_view>::format(n.view(), ctx);
    }
};
