/*
 * Stores named axis values in a map, with static short forms that go through the state
 * Input::State() returns and tolerate a null one.
 */
#include "platform/input/VirtualAxes.h"

#include "platform/input/Input.h"

namespace engine {

void VirtualAxes::Set(std::string_view name, float value) {
    auto it = values.find(name);
    // The map's transparent comparator lets find take a string_view, so a std::string is built
    // only on a name's first Set.
    if (it == values.end())
        values.emplace(std::string(name), value);
    else
        it->second = value;
}

float VirtualAxes::Value(std::string_view name) const {
    auto it = values.find(name);
    return it == values.end() ? 0.0f : it->second;
}

bool VirtualAxes::Has(std::string_view name) const {
    return values.find(name) != values.end();
}

float VirtualAxes::GetAxis(std::string_view name) {
    const InputState* s = Input::State();
    return s ? s->GetAxis(name) : 0.0f;
}

void VirtualAxes::SetAxis(std::string_view name, float value) {
    if (InputState* s = Input::State()) s->axes.Set(name, value);
}

}  // namespace engine
