/*
 * Keeps each distinct name text once per engine, in a chained hash table, for as long as it has
 * holders. ObjectName::Take gets the text from the table and adds a holder; when the last one lets
 * go, Free unlinks the text and releases its block. Without an engine each text stands alone, with
 * a null table.
 */
#include "platform/engine/ObjectName.h"

#include <cstring>
#include <functional>
#include <new>
#include <ostream>

#include "platform/engine/Engine.h"

namespace engine {

// The block starts with no holders: the caller must count itself in, as Take does.
NameText* NameText::Make(std::string_view text, NameTexts* table) {
    void* raw = ::operator new(sizeof(NameText) + text.size() + 1);
    auto* t = new (raw) NameText{0, static_cast<std::uint32_t>(text.size()), table, nullptr};
    char* chars = reinterpret_cast<char*>(t + 1);
    std::memcpy(chars, text.data(), text.size());
    chars[text.size()] = '\0';
    return t;
}

void NameText::Free(NameText* t) noexcept {
    // Forget hashes the characters to find the bucket, so it must run before the block goes.
    if (t->table) t->table->Forget(*t);
    t->~NameText();
    ::operator delete(static_cast<void*>(t));
}

NameTexts::~NameTexts() {
    // Names still held (an object kept past its engine) keep their texts; the last lets go.
    for (NameText* b : buckets)
        for (NameText* t = b; t; t = t->next)
            t->table = nullptr;
}

NameText*& NameTexts::Bucket(std::string_view text) {
    // The mask needs a power of two: 64 buckets keep the hash's low six bits.
    return buckets[std::hash<std::string_view>{}(text) & (buckets.size() - 1)];
}

NameText* NameTexts::Get(std::string_view text) {
    if (!buckets.empty())
        for (NameText* t = Bucket(text); t; t = t->next)
            if (t->view() == text) return t;
    // Grows before the bucket is looked up, as Regrow replaces the heads; the 65th text turns 64
    // buckets into 128.
    if (count >= buckets.size()) Regrow();
    NameText* made = NameText::Make(text, this);
    NameText*& head = Bucket(text);
    made->next = head;
    head = made;
    ++count;
    return made;
}

void NameTexts::Forget(const NameText& t) noexcept {
    for (NameText** at = &Bucket(t.view()); *at; at = &(*at)->next)
        if (*at == &t) {
            *at = t.next;
            --count;
            return;
        }
}

void NameTexts::Regrow() {
    std::vector<NameText*> old = std::move(buckets);
    buckets.assign(old.empty() ? 64 : old.size() * 2, nullptr);  // a power of two
    for (NameText* b : old)
        for (NameText* t = b; t;) {
            // Read first, because relinking overwrites it.
            NameText* next = t->next;
            NameText*& head = Bucket(t->view());
            t->next = head;
            head = t;
            t = next;
        }
}

NameText* ObjectName::Take(std::string_view text) {
    if (text.empty()) return nullptr;
    Engine* e = Engine::CurrentOrNull();
    NameText* t = e ? e->nameTexts.Get(text) : NameText::Make(text, nullptr);
    ++t->holders;
    return t;
}

std::ostream& operator<<(std::ostream& out, const ObjectName& n) {
    return out << n.view();
}

}  // namespace engine
