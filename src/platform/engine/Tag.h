// An object's tag. A game uses a handful of tags on tens of thousands of objects, so each
// text is kept once for the whole program and an object holds only its number (0 for
// "Untagged"), two bytes beside its layer and flags.
#pragma once

#include <cstdint>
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

    const std::string& str() const;
    operator const std::string&() const { return str(); }  // NOLINT: as above
    const char* c_str() const { return str().c_str(); }
    bool empty() const { return str().empty(); }

    bool operator==(const Tag& o) const { return index == o.index; }
    bool operator==(std::string_view t) const { return str() == t; }
    bool operator==(const char* t) const { return str() == t; }
    bool operator==(const std::string& t) const { return str() == t; }

private:
    void Set(std::string_view t);
    std::uint16_t index = 0;  // into the program's texts of tags; 0: "Untagged"
};

}  // namespace engine

// Formats as its text.
template <>
struct fmt::formatter<engine::Tag> : fmt::formatter<std::string_view> {
    auto format(const engine::Tag& t, format_context& ctx) const {
        return fmt::formatter<std::string_view>::format(t.str(), ctx);
    }
};
