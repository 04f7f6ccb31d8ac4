// The parameters of an Animator by name. Setting or reading a name that was not declared
// warns once per name and does nothing (reads 0 / false): a typo in a parameter name shows
// up in the log instead of silently never firing a transition.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimatorTypes.h"

namespace engine {

class AnimatorParameters {
public:
    std::string owner;  // object name for warnings

    void Declare(const AnimatorParameter& p);
    bool Has(std::string_view name) const { return values.find(name) != values.end(); }

    void SetFloat(std::string_view name, float v);
    void SetInteger(std::string_view name, int v);
    void SetBool(std::string_view name, bool v);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    bool GetBool(std::string_view name) const;  // bools and triggers

    bool Holds(const AnimatorCondition& c) const;
    void ConsumeTriggers(const std::vector<AnimatorCondition>& used);

private:
    struct Value {
        AnimatorParameterType type;
        float number = 0;   // floats and ints
        bool flag = false;  // bools and triggers
    };
    Value* Find(std::string_view name, AnimatorParameterType wanted);
    const Value* Find(std::string_view name) const;
    void Warn(std::string_view name, std::string_view what) const;

    std::map<std::string, Value, std::less<>> values;
    mutable std::set<std::string, std::less<>> warned;
};

}  // namespace engine
