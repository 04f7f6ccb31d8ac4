// An object's tag. A scene has a handful of tags over thousands of objects, so each is held
// once for the whole process (as component type names are) and an object keeps a pointer.
#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

namespace engine {

class Tag {
public:
    Tag() : text(&Untagged()) {}
    Tag(std::string_view t) : text(&Intern(t)) {}  // NOLINT: reads as the text it holds
    Tag(const char* t) : Tag(std::string_view(t)) {}
    Tag(const std::string& t) : Tag(std::string_view(t)) {}

    const std::string& str() const { return *text; }
    operator const std::string&() const { return *text; }  // NOLINT: as above
    const char* c_str() const { return text->c_str(); }
    bool empty() const { return text->empty(); }

    bool operator==(const Tag& o) const { return text == o.text; }
    bool operator==(std::string_view t) const { return *text == t; }
    bool operator==(const char* t) const { return *text == t; }
    bool operator==(const std::string& t) const { return *text == t; }

private:
    static const std::string& Untagged();
    static const std::string& Intern(std::string_view t);
    const std::string* text;
};

}  // namespace engine

// Formats as its text.
template <>
struct fmt::formatter<engine::Tag> : fmt::formatter<std::string_view> {
    auto format(const engine::Tag& t, format_context& ctx) const {
        return fmt::formatter<std::string_view>::format(t.str(), ctx);
    }
};
