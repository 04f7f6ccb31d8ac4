// What an Animator is built from: states, parameters and the transitions between states.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One of the motions a state can play, picked by the value of the state's parameter.
struct AnimatorMotion {
    float value = 0;   // the parameter's value that picks this motion
    std::string rule;  // the PoseRig rule it plays
};

struct AnimatorState {
    std::string name;
    float length = 1;  // seconds of the state's clip
    bool loop = true;  // false: the normalised time grows past 1 and the pose holds the end
    float speed = 1;   // multiplies the animator's speed
    // With a float parameter named here, the state plays the motion of `motions` whose value
    // is nearest the parameter's; without, the PoseRig rule named after the state.
    std::string motionParameter = {};
    std::vector<AnimatorMotion> motions = {};
};

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultValue = 0;  // the starting value; for a bool, non-zero is true
};

enum class AnimatorConditionMode {
    If,        // a bool is true or a trigger is set
    IfNot,     // a bool is false
    Greater,   // a float or int is above the threshold
    Less,      // a float or int is below it
    Equals,    // an int equals it
    NotEqual,  // an int differs from it
};

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    std::string from;                           // state name; empty: from any state
    std::string to;                             // state name
    std::vector<AnimatorCondition> conditions;  // all must hold; triggers used are cleared
    float duration = 0.1f;                      // seconds of cross-fade
    bool hasExitTime = false;                   // wait until the source reaches exitTime
    float exitTime = 1;                         // normalised time of the source state
};

// The state a layer is in, as the game reads it.
struct AnimatorStateInfo {
    std::string name;
    float normalizedTime = 0;  // 0 at the start, 1 at the end; the whole part counts the passes
    float length = 0;          // seconds
    bool loop = false;
    float speed = 1;
    bool IsName(std::string_view n) const { return !name.empty() && name == n; }
};

}  // namespace engine
