// An object's tag. Most objects of a scene (every hinge of every animal) are untagged, so an
// untagged object keeps a null pointer and only a tagged one holds its text.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace engine {

class Tag {
public:
    Tag() = default;
    Tag(std::string_view t) { Set(t); }  // NOLINT: reads as the text it holds
    Tag(const char* t) : Tag(std::string_view(t)) {}
    Tag(const std::string& t) : Tag(std::string_view(t)) {}
    Tag(const Tag& o) : Tag(o.str()) {}
    Tag(Tag&&) noexcept = default;
    Tag& operator=(const Tag& o) {
        if (this != &o) Set(o.str());
        return *this;
    }
    Tag& operator=(Tag&&) noexcept = default;
    ~Tag() = default;

    const std::string& str() const { return text ? *text : Untagged(); }
    operator const std::string&() const { return str(); }  // NOLINT: as above
    const char* c_str() const { return str().c_str(); }
    bool empty() const { return str().empty(); }

    bool operator==(const Tag& o) const { return str() == o.str(); }
    bool operator==(std::string_view t) const { return str() == t; }
    bool operator==(const char* t) const { return str() == t; }
    bool operator==(const std::string& t) const { return str() == t; }

private:
    static const std::string& Untagged();
    void Set(std::string_view t);
    std::unique_ptr<std::string> text;  // null while "Untagged"
};

}  // namespace engine

// Formats as its text.
template <>
struct fmt::formatter<engine::Tag> : fmt::formatter<std::string_view> {
    auto format(const engine::Tag& t, format_context& ctx) const {
        return fmt::formatter<std::string_view>::format(t.str(), ctx);
    }
};
