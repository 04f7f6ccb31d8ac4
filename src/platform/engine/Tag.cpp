#include "platform/engine/Tag.h"

#include <set>

namespace engine {

const std::string& Tag::Intern(std::string_view t) {
    // Tags are the same for the life of the process: one table for all engines. Its nodes
    // never move, so the pointers objects keep stay good.
    static std::set<std::string, std::less<>> table;
    auto it = table.find(t);
    if (it == table.end()) it = table.emplace(t).first;
    return *it;
}

const std::string& Tag::Untagged() {
    static const std::string& untagged = Intern("Untagged");
    return untagged;
}

}  // namespace engine
