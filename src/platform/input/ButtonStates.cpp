/*
 * Keeps held, down and up flags per name and turns press and release calls into edges that last
 * one frame. BeginFrame has to run before the frame's presses and releases, since it wipes the
 * edges they set. Entries are made on the first press and stay in the map, so a name that was
 * never pressed finds null and reads false.
 */
#include "platform/input/ButtonStates.h"

namespace engine {

void ButtonStates::BeginFrame() {
    for (auto& [name, e] : entries) {
        e.down = false;
        e.up = false;
        if (e.releaseNextFrame) {
            e.releaseNextFrame = false;
            e.held = false;
            e.up = true;
        }
    }
}

void ButtonStates::Press(std::string_view name) {
    auto it = entries.find(name);
    if (it == entries.end()) it = entries.emplace(std::string(name), Entry{}).first;
    Entry& e = it->second;
    e.releaseNextFrame = false;  // pressed again before a held-over release landed
    // A second press while held raises no new down edge.
    if (e.held) return;
    e.held = true;
    e.down = true;
}

void ButtonStates::Release(std::string_view name) {
    auto it = entries.find(name);
    if (it == entries.end() || !it->second.held) return;
    Entry& e = it->second;
    if (e.down) {
        e.releaseNextFrame = true;  // pressed this same frame: let it be down first
        return;
    }
    e.held = false;
    e.up = true;
}

void ButtonStates::ReleaseAll() {
    // Release only flips flags of existing entries, so the map can be walked meanwhile. A button
    // pressed this same frame stays held until the next BeginFrame.
    for (auto& [name, e] : entries)
        if (e.held) Release(name);
}

const ButtonStates::Entry* ButtonStates::Find(std::string_view name) const {
    auto it = entries.find(name);
    return it == entries.end() ? nullptr : &it->second;
}

bool ButtonStates::Held(std::string_view name) const {
    const Entry* e = Find(name);
    return e && e->held;
}

bool ButtonStates::Down(std::string_view name) const {
    const Entry* e = Find(name);
    return e && e->down;
}

bool ButtonStates::Up(std::string_view name) const {
    const Entry* e = Find(name);
    return e && e->up;
}

bool ButtonStates::AnyHeld() const {
    for (const auto& [name, e] : entries)
        if (e.held) return true;
    return false;
}

bool ButtonStates::AnyDown() const {
    for (const auto& [name, e] : entries)
        if (e.down) return true;
    return false;
}

}  // namespace engine
