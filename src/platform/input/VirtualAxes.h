// Named axes that on-screen controls and scripts set and game code reads: "Horizontal",
// "Vertical", "CNMouseX", "CNMouseY" ... An axis nobody has set reads 0.
//
// "Horizontal" and "Vertical" also take the keyboard (D/right and A/left; W/up and S/down)
// and the gamepad's left stick, added to the set value and clamped to -1..1, so a car
// answers its on-screen pedals, the arrows and a pad alike.
//
// The short forms read the running engine's Input service; without one every axis reads 0
// and setting does nothing.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

class VirtualAxes {
public:
    void Set(std::string_view name, float value);
    float Value(std::string_view name) const;  // the set value alone
    bool Has(std::string_view name) const;
    void Clear() { values.clear(); }

    // Short forms over the current engine's Input service.
    static float GetAxis(std::string_view name);  // with keys and stick folded in
    static void SetAxis(std::string_view name, float value);

private:
    std::map<std::string, float, std::less<>> values;
};

}  // namespace engine
