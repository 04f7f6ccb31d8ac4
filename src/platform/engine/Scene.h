// A scene owns its objects. Building one runs its builder, then wakes the whole tree.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/MappedAllocator.h"

namespace engine {

class Scene {
public:
    explicit Scene(std::string sceneName) : name_(std::move(sceneName)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    // Root objects in order.
    const std::vector<GameObject*>& RootObjects() const { return roots; }
    size_t ObjectCount() const { return objects.size(); }

    // Creates an object in this scene, under parent when given.
    GameObject& CreateObject(ObjectName objectName, Transform* parent = nullptr);

private:
    friend class Engine;
    friend class GameObject;
    friend class Transform;
    void AddRoot(GameObject& o);
    void RemoveRoot(GameObject& o);
    OwnedObject Take(GameObject& o);
    void Adopt(OwnedObject o);

    std::string name_;
    std::vector<OwnedObject, MappedAllocator<OwnedObject>> objects;  // storage, in no particular order
    std::vector<GameObject*> roots;
};

using SceneBuilder = std::function<void(Scene&)>;

// A reusable object tree: its builder fills a fresh root object.
struct Template {
    std::string name;
    std::function<void(GameObject& root)> build;
    explicit operator bool() const { return static_cast<bool>(build); }
};

// The progress of an asynchronous scene load: progress grows from 0 to 1 over several frames,
// then the scene switches and isDone turns true.
struct AsyncOperation {
    std::string sceneName;
    float progress = 0;
    bool isDone = false;
    bool allowSceneActivation = true;
};

}  // namespace engine
