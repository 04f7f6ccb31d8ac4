/*
 * Stores a scene's objects and its ordered list of roots. CreateObject builds an object in a slot
 * of the engine's pool and links it to its parent or to the roots. Take and Adopt pass ownership
 * out of and into a scene, using storageIndex to find an object without a search.
 */
#include "platform/engine/Scene.h"

#include <algorithm>
#include <cassert>
#include <new>

#include "platform/engine/Engine.h"
#include "platform/engine/GentleGrowth.h"
#include "platform/engine/SlotPool.h"

namespace engine {

Scene::~Scene() = default;

GameObject& Scene::CreateObject(ObjectName objectName, Transform* parent) {
    SlotPool& slots = Engine::Current().objectSlots;
    void* room = slots.Allocate();
    OwnedObject o;
    try {
        o.reset(new (room) GameObject(std::move(objectName), *this));
    } catch (...) {
        // When the constructor throws, o owns nothing yet, so the bare slot must be given back
        // here.
        SlotPool::Free(room);
        throw;
    }
    GameObject& ref = *o;
    ref.storageIndex = static_cast<uint32_t>(objects.size());
    detail::RoomForMore(objects);
    objects.push_back(std::move(o));
    if (parent) {
        ref.transform().parentT = parent;
        parent->children.push_back(&ref.transform());
        ref.activeInHierarchyFlag = parent->gameObject().activeInHierarchy();
    } else {
        roots.push_back(&ref);
    }
    Engine::Current().OnObjectCreated(ref);
    return ref;
}

void Scene::AddRoot(GameObject& o) {
    roots.push_back(&o);
}

void Scene::RemoveRoot(GameObject& o) {
    roots.erase(std::remove(roots.begin(), roots.end(), &o), roots.end());
}

OwnedObject Scene::Take(GameObject& o) {
    size_t i = o.storageIndex;
    assert(i < objects.size() && objects[i].get() == &o);
    OwnedObject taken = std::move(objects[i]);
    // The last object fills the gap: taking index 1 of 4 moves index 3 to 1 and renumbers it.
    if (i + 1 != objects.size()) {
        objects[i] = std::move(objects.back());
        objects[i]->storageIndex = static_cast<uint32_t>(i);
    }
    objects.pop_back();
    return taken;
}

void Scene::Adopt(OwnedObject o) {
    o->persistent = this == Engine::Current().persistent.get();
    o->storageIndex = static_cast<uint32_t>(objects.size());
    detail::RoomForMore(objects);
    objects.push_back(std::move(o));
}

}  // namespace engine
