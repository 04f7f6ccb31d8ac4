#include "platform/engine/GameObject.h"

#include <cassert>

#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SlotPool.h"

namespace engine {

void GameObjectDelete::operator()(GameObject* o) const noexcept {
    if (!o) return;
    o->~GameObject();
    SlotPool::Free(o);
}

// A herd holds tens of thousands: an object and its transform fill one 128-byte slot.
static_assert(sizeof(GameObject) <= 128);

GameObject::GameObject(ObjectName objectName, Scene& owner) : name(std::move(objectName)) {
    persistent = &owner == Engine::Current().persistent.get();
    // Position and rotation on one cache line, in the engine's slots or anywhere 32-aligned
    // (with 8-byte pointers; the browser's are 4 and lay the object out otherwise).
    assert(sizeof(void*) != 8 || reinterpret_cast<std::uintptr_t>(&transformComponent.localPos) % 32 == 0);
    transformComponent.owner = this;
    components.reserve(2);  // the transform and, most often, one more
    components.emplace_back(&transformComponent);
}

GameObject::~GameObject() {
    for (auto& c : components)
        c->MarkDead();
    (void)components.front().release();  // a part of this object, not a block of its own
    // The other components end now, while the transform they may look at is still whole.
    CompactList<std::unique_ptr<Component>> ending = std::move(components);
}

Scene& GameObject::scene() const {
    Engine& e = Engine::Current();
    return persistent ? *e.persistent : *e.active;
}

void GameObject::SetActive(bool value) {
    if (activeSelfFlag == value) return;
    activeSelfFlag = value;
    Transform* parent = transformComponent.parent();
    Engine::Current().PropagateActive(*this, parent ? parent->gameObject().activeInHierarchy() : true);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    c->owner = this;
    Component& ref = *c;
    components.push_back(std::move(c));
    Engine::Current().OnComponentAttached(*this, ref);
}

void GameObject::RemoveComponent(Component& c) {
    for (size_t i = 0; i < components.size(); ++i)
        if (components[i].get() == &c) {
            Engine::Current().componentGraveyard.push_back(std::move(components[i]));
            components.erase(components.begin() + i);
            return;
        }
}

int GameObject::SendMessage(std::string_view message, const MessageArg& arg) {
    if (destroyed || !activeInHierarchyFlag) return 0;
    // Handlers may add or destroy components: walk handles, not the list.
    std::vector<Ref<Behaviour>> targets;
    for (const auto& c : components)
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->Names()) targets.emplace_back(b);
    int answered = 0;
    for (auto& ref : targets) {
        Behaviour* b = ref.get();
        if (!b) continue;
        const NameTable* names = b->Names();
        if (const auto* e = names->Find(message, NameTable::Kind::Message)) {
            e->call(*b, arg);
            ++answered;
        } else if (names->Find(message, NameTable::Kind::Routine)) {
            b->StartCoroutine(std::string(message), arg);
            ++answered;
        }
    }
    return answered;
}

int GameObject::BroadcastMessage(std::string_view message, const MessageArg& arg) {
    Ref<GameObject> self(this);
    int answered = SendMessage(message, arg);
    if (!self) return answered;
    std::vector<Ref<GameObject>> kids;
    for (Transform* t : transformComponent.Children())
        kids.emplace_back(&t->gameObject());
    for (auto& k : kids)
        if (k) answered += k->BroadcastMessage(message, arg);
    return answered;
}

}  // namespace engine
