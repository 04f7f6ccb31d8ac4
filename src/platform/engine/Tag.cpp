#include "platform/engine/Tag.h"

namespace engine {

const std::string& Tag::Untagged() {
    static const std::string untagged = "Untagged";
    return untagged;
}

void Tag::Set(std::string_view t) {
    if (t == Untagged())
        text.reset();
    else
        text = std::make_unique<std::string>(t);
}

}  // namespace engine
