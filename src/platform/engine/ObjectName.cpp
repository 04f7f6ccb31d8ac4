#include "platform/engine/ObjectName.h"

#include <memory>
#include <ostream>

#include "platform/engine/Engine.h"

namespace engine {

NameTexts::~NameTexts() {
    // Names still held (an object kept past its engine) keep their texts; the last lets go.
    for (auto& [view, t] : byText)
        t->table = nullptr;
}

NameText* NameTexts::Get(std::string_view text) {
    if (auto it = byText.find(text); it != byText.end()) return it->second;
    auto made = std::make_unique<NameText>(NameText{std::string(text), 0, this});
    NameText* t = made.release();  // owned by its holders from here on
    byText.emplace(t->text, t);
    return t;
}

const std::string& ObjectName::Empty() {
    static const std::string empty;
    return empty;
}

NameText* ObjectName::Take(std::string_view text) {
    if (text.empty()) return nullptr;
    NameText* t = nullptr;
    if (Engine* e = Engine::CurrentOrNull())
        t = e->nameTexts.Get(text);
    else
        t = std::make_unique<NameText>(NameText{std::string(text), 0, nullptr}).release();
    ++t->holders;
    return t;
}

void ObjectName::Free(NameText* t) noexcept {
    if (t->table) t->table->Forget(*t);
    std::unique_ptr<NameText> gone(t);
}

std::ostream& operator<<(std::ostream& out, const ObjectName& n) {
    return out << n.str();
}

}  // namespace engine
