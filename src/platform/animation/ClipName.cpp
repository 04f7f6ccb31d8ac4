/*
 * Builds the shared names and lists; empty input allocates nothing and leaves the pointer null.
 */
#include "platform/animation/ClipName.h"

#include <ostream>

namespace engine {

ClipName::ClipName(std::string_view t) {
    if (!t.empty()) text = detail::SharedValue<std::string>(std::string(t));
}

// An empty name has no text to refer to, so it returns one static string that outlives every
// caller.
const std::string& ClipName::str() const {
    static const std::string none;
    const std::string* s = text.get();
    return s ? *s : none;
}

std::ostream& operator<<(std::ostream& out, const ClipName& name) {
    return out << name.str();
}

ClipList::ClipList(std::vector<ClipName> list) {
    if (!list.empty()) names = detail::SharedValue<std::vector<ClipName>>(std::move(list));
}

ClipList::ClipList(const std::vector<std::string>& list)
    : ClipList(std::vector<ClipName>(list.begin(), list.end())) {}

}  // namespace engine
