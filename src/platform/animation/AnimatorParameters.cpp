/*
 * Keeps each parameter as a number or a flag and answers whether a transition's conditions hold.
 * Setters look a name up together with its type and change nothing on a mismatch, while readers
 * accept any type. Animator tests conditions with Holds and calls ConsumeTriggers only once a
 * transition fires, so testing alone never uses up a trigger.
 */
#include "platform/animation/AnimatorParameters.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/engine/Debug.h"

namespace engine {

namespace {
const char* TypeName(AnimatorParameterType t) {
    switch (t) {
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Int:
            return "int";
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Trigger:
            return "trigger";
    }
    return "?";
}
}  // namespace

// Ints are rounded, so a default of 2.5 starts at 3. A trigger starts unset whatever its default,
// and declaring a name again replaces its value.
void AnimatorParameters::Declare(const AnimatorParameter& p) {
    Value v{p.type};
    if (p.type == AnimatorParameterType::Int)
        v.number = std::round(p.defaultValue);
    else if (p.type == AnimatorParameterType::Float)
        v.number = p.defaultValue;
    else if (p.type == AnimatorParameterType::Bool)
        v.flag = p.defaultValue != 0;
    values[p.name] = v;
}

void AnimatorParameters::Warn(std::string_view name, std::string_view what) const {
    // Keyed by name alone: after a warning about a wrong type, no other problem with that name is
    // logged.
    if (!warned.insert(std::string(name)).second) return;
    Debug::LogWarning(fmt::format("Animator on '{}': parameter '{}' {}", owner, name, what));
}

AnimatorParameters::Value* AnimatorParameters::Find(std::string_view name, AnimatorParameterType wanted) {
    auto it = values.find(name);
    if (it == values.end()) {
        Warn(name, "does not exist");
        return nullptr;
    }
    if (it->second.type != wanted) {
        Warn(name, fmt::format("is a {}, not a {}", TypeName(it->second.type), TypeName(wanted)));
        return nullptr;
    }
    return &it->second;
}

// For readers, with no type check: GetFloat on an int gives its value, and on a bool gives 0, as
// bools leave `number` untouched.
const AnimatorParameters::Value* AnimatorParameters::Find(std::string_view name) const {
    auto it = values.find(name);
    if (it == values.end()) {
        Warn(name, "does not exist");
        return nullptr;
    }
    return &it->second;
}

void AnimatorParameters::SetFloat(std::string_view name, float v) {
    if (Value* p = Find(name, AnimatorParameterType::Float)) p->number = v;
}

void AnimatorParameters::SetInteger(std::string_view name, int v) {
    if (Value* p = Find(name, AnimatorParameterType::Int)) p->number = static_cast<float>(v);
}

void AnimatorParameters::SetBool(std::string_view name, bool v) {
    if (Value* p = Find(name, AnimatorParameterType::Bool)) p->flag = v;
}

void AnimatorParameters::SetTrigger(std::string_view name) {
    if (Value* p = Find(name, AnimatorParameterType::Trigger)) p->flag = true;
}

void AnimatorParameters::ResetTrigger(std::string_view name) {
    if (Value* p = Find(name, AnimatorParameterType::Trigger)) p->flag = false;
}

float AnimatorParameters::GetFloat(std::string_view name) const {
    const Value* p = Find(name);
    return p ? p->number : 0.0f;
}

int AnimatorParameters::GetInteger(std::string_view name) const {
    const Value* p = Find(name);
    return p ? static_cast<int>(std::lround(p->number)) : 0;
}

bool AnimatorParameters::GetBool(std::string_view name) const {
    const Value* p = Find(name);
    return p && p->flag;
}

// An undeclared parameter fails every mode, IfNot and NotEqual included, so a mistyped name can't
// let a transition fire.
bool AnimatorParameters::Holds(const AnimatorCondition& c) const {
    const Value* p = Find(c.parameter);
    if (!p) return false;
    switch (c.mode) {
        case AnimatorConditionMode::If:
            return p->flag;
        case AnimatorConditionMode::IfNot:
            return !p->flag;
        case AnimatorConditionMode::Greater:
            return p->number > c.threshold;
        case AnimatorConditionMode::Less:
            return p->number < c.threshold;
        case AnimatorConditionMode::Equals:
            // Both sides are rounded first, so a float of 1.6 equals a threshold of 2.
            return std::lround(p->number) == std::lround(c.threshold);
        case AnimatorConditionMode::NotEqual:
            return std::lround(p->number) != std::lround(c.threshold);
    }
    return false;
}

// Bools among the conditions keep their value; only triggers are reset, so one SetTrigger fires
// one transition at most.
void AnimatorParameters::ConsumeTriggers(const std::vector<AnimatorCondition>& used) {
    for (const auto& c : used) {
        auto it = values.find(c.parameter);
        if (it != values.end() && it->second.type == AnimatorParameterType::Trigger) it->second.flag = false;
    }
}

}  // namespace engine
