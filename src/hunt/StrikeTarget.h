// What an animal needs of the level it hunts in: the walker it goes for, and someone to tell
// when it strikes him. Both hunting level controllers offer it, so an animal hurts the hunter
// in either kind of level without knowing which controller runs it.
#pragma once

namespace engine {
class GameObject;
}

class StrikeTarget {
public:
    virtual engine::GameObject* Player() const = 0;  // the walking hunter
    virtual void PlayerDamaged() = 0;                // an animal's strike got him

protected:
    ~StrikeTarget() = default;
};
