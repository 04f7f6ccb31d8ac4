#include "platform/engine/Tag.h"

#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace engine {

namespace {
// Every tag text the program has used, in the order first seen. Texts are never dropped:
// there are a few dozen at most, and a number stays valid for as long as an object holds it.
struct TagTexts {
    std::vector<std::unique_ptr<const std::string>> texts;
    std::unordered_map<std::string_view, std::uint16_t> numbers;  // views into texts

    TagTexts() { Add("Untagged"); }
    std::uint16_t Add(std::string_view t) {
        if (texts.size() > UINT16_MAX) throw std::length_error("too many different tags");
        const auto n = static_cast<std::uint16_t>(texts.size());
        texts.push_back(std::make_unique<const std::string>(t));
        numbers.emplace(*texts.back(), n);
        return n;
    }
};

TagTexts& Texts() {
    static TagTexts texts;
    return texts;
}
}  // namespace

const std::string& Tag::str() const {
    return *Texts().texts[index];
}

void Tag::Set(std::string_view t) {
    TagTexts& all = Texts();
    auto it = all.numbers.find(t);
    index = it != all.numbers.end() ? it->second : all.Add(t);
}

}  // namespace engine
