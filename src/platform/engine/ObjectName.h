// An object's name. A herd's animals carry the same few names ("Body", "Head", "Myself") ten
// thousand times over, so the text is kept once in the engine's table of names and an object
// holds a pointer to it (null for the empty name). It reads and assigns like a std::string.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <unordered_map>

#include <fmt/format.h>

namespace engine {

class NameTexts;

// One name's text, shared by every object that carries it.
struct NameText {
    std::string text;
    std::uint32_t holders = 0;
    NameTexts* table = nullptr;  // null once its table is gone, or when made without an engine
};

// An engine's names: a text is kept while some object carries it.
class NameTexts {
public:
    NameTexts() = default;
    NameTexts(const NameTexts&) = delete;
    NameTexts& operator=(const NameTexts&) = delete;
    ~NameTexts();

    NameText* Get(std::string_view text);
    void Forget(const NameText& t) { byText.erase(t.text); }
    std::size_t size() const { return byText.size(); }

private:
    std::unordered_map<std::string_view, NameText*> byText;  // keys view the texts they map to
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

    const std::string& str() const { return entry ? entry->text : Empty(); }
    operator const std::string&() const { return str(); }  // NOLINT: as above
    operator std::string_view() const { return str(); }    // NOLINT: as above
    const char* c_str() const { return str().c_str(); }
    const char* data() const { return str().data(); }
    bool empty() const { return !entry; }
    std::size_t size() const { return str().size(); }
    std::size_t length() const { return size(); }
    std::size_t find(std::string_view s, std::size_t pos = 0) const { return str().find(s, pos); }
    std::size_t rfind(std::string_view s, std::size_t pos = std::string::npos) const {
        return str().rfind(s, pos);
    }
    std::string substr(std::size_t pos, std::size_t n = std::string::npos) const {
        return str().substr(pos, n);
    }
    bool starts_with(std::string_view s) const { return std::string_view(str()).starts_with(s); }
    bool ends_with(std::string_view s) const { return std::string_view(str()).ends_with(s); }

    // Names of one engine share their text, so the same text is most often the same pointer.
    bool operator==(const ObjectName& o) const { return entry == o.entry || str() == o.str(); }
    bool operator==(std::string_view t) const { return str() == t; }
    bool operator==(const std::string& t) const { return str() == t; }
    bool operator==(const char* t) const { return str() == t; }
    auto operator<=>(const ObjectName& o) const { return str() <=> o.str(); }
    auto operator<=>(std::string_view t) const { return std::string_view(str()) <=> t; }

    friend std::string operator+(const ObjectName& a, std::string_view b) { return a.str() + std::string(b); }
    friend std::string operator+(std::string_view a, const ObjectName& b) { return std::string(a) + b.str(); }
    friend std::string operator+(const ObjectName& a, const std::string& b) { return a.str() + b; }
    friend std::string operator+(const std::string& a, const ObjectName& b) { return a + b.str(); }
    friend std::string operator+(const ObjectName& a, const char* b) { return a.str() + b; }
    friend std::string operator+(const char* a, const ObjectName& b) { return a + b.str(); }
    friend std::string operator+(const ObjectName& a, const ObjectName& b) { return a.str() + b.str(); }
    friend std::string operator+(const ObjectName& a, char b) { return a.str() + b; }
    friend std::ostream& operator<<(std::ostream& out, const ObjectName& n);

private:
    static const std::string& Empty();
    static NameText* Take(std::string_view text);  // the running engine's, when there is one
    static void Let(NameText* t) noexcept {
        if (t && --t->holders == 0) Free(t);
    }
    static void Free(NameText* t) noexcept;
    NameText* entry = nullptr;
};

}  // namespace engine

template <>
struct std::hash<engine::ObjectName> {
    std::size_t operator()(const engine::ObjectName& n) const noexcept {
        return std::hash<std::string>{}(n.str());
    }
};

// Formats as its text.
template <>
struct fmt::formatter<engine::ObjectName> : fmt::formatter<std::string_view> {
    auto format(const engine::ObjectName& n, format_context& ctx) const {
        return fmt::formatter<std::string_view>::format(n.str(), ctx);
    }
};
