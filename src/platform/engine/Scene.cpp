#include "platform/engine/Scene.h"

#include <algorithm>
#include <cassert>

#include "platform/engine/Engine.h"

namespace engine {

Scene::~Scene() = default;

GameObject& Scene::CreateObject(std::string objectName, Transform* parent) {
    auto o = std::make_unique<GameObject>(std::move(objectName), *this);
    GameObject& ref = *o;
    ref.storageIndex = static_cast<uint32_t>(objects.size());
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

std::unique_ptr<GameObject> Scene::Take(GameObject& o) {
    size_t i = o.storageIndex;
    assert(i < objects.size() && objects[i].get() == &o);
    std::unique_ptr<GameObject> taken = std::move(objects[i]);
    if (i + 1 != objects.size()) {
        objects[i] = std::move(objects.back());
        objects[i]->storageIndex = static_cast<uint32_t>(i);
    }
    objects.pop_back();
    return taken;
}

void Scene::Adopt(std::unique_ptr<GameObject> o) {
    o->sceneOwner = this;
    o->storageIndex = static_cast<uint32_t>(objects.size());
    objects.push_back(std::move(o));
}

}  // namespace engine
