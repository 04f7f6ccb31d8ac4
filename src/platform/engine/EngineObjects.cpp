// The engine's objects: creating, instantiating templates, destroying now or later, moving
// between scenes, and finding by name, path or tag.

#include "platform/engine/Engine.h"

#include <algorithm>

namespace engine {

GameObject& Engine::CreateObject(ObjectName name, Transform* parent) {
    // A child joins its parent's scene, so one created under a persistent object is persistent
    // too; without a parent the active scene takes it.
    Scene& scene = parent ? parent->gameObject().scene() : *active;
    return scene.CreateObject(std::move(name), parent);
}

GameObject& Engine::Instantiate(const Template& t, const Vector3& position, const Quaternion& rotation,
                                Transform* parent) {
    GameObject* made = nullptr;
    // Awake and OnEnable wait until the outermost build ends, so hooks find the position, the
    // rotation and the fields set by the template's builder in place.
    Build([&] {
        GameObject& root = CreateObject(t.name, parent);
        root.transform().SetPosition(position);
        root.transform().SetRotation(rotation);
        if (t.build) t.build(root);
        made = &root;
    });
    return *made;
}

void Engine::Destroy(GameObject& o, float delay) {
    // Only queues the object with its Life handle, due at a game time: at time 10 a delay of 2.5
    // gives 12.5, and a negative delay counts as 0.
    delayedDestroys.push_back({&o, o.Life(), true, timeState.time + std::max(0.0f, delay)});
}

void Engine::Destroy(Component& c, float delay) {
    // A Transform is a member of its GameObject, not a block of its own, so it can end only
    // together with the object.
    if (dynamic_cast<Transform*>(&c)) {
        Debug::LogError(
            "Destroying the Transform component is not permitted; destroy the GameObject instead");
        return;
    }
    delayedDestroys.push_back({&c, c.Life(), false, timeState.time + std::max(0.0f, delay)});
}

void Engine::DestroyImmediate(GameObject& o) {
    if (o.IsAlive() && !o.destroyed) KillObject(o);
}

void Engine::DestroyImmediate(Component& c) {
    if (dynamic_cast<Transform*>(&c)) {
        Debug::LogError(
            "Destroying the Transform component is not permitted; destroy the GameObject instead");
        return;
    }
    if (c.IsAlive()) KillComponent(c);
}

void Engine::MoveToScene(GameObject& root, Scene& to) {
    Scene& from = root.scene();
    if (&from == &to) return;
    std::vector<GameObject*> tree;
    Walk(root.transform(), [&](GameObject& g) { tree.push_back(&g); });
    bool isRoot = root.transform().parent() == nullptr;
    if (isRoot) {
        from.RemoveRoot(root);
        to.AddRoot(root);
    }
    for (GameObject* g : tree)
        to.Adopt(from.Take(*g));
}

void Engine::DontDestroyOnLoad(GameObject& o) {
    // Goes up to the root first, so ancestors and siblings of o move as well. SwitchTo unloads
    // only the active scene, so the tree outlives a load.
    GameObject& root = o.transform().root().gameObject();
    MoveToScene(root, *persistent);
}

namespace {
bool PathMatches(const GameObject& o, std::string_view path) {
    // "A/B/C": an object named C whose parent is B whose parent is A.
    const Transform* t = &o.transform();
    // Matches names from the end upwards: "A/B/C" checks C, then B on its parent, then A.
    // Ancestors above A are not looked at, so the path may start anywhere in the tree.
    while (!path.empty()) {
        size_t slash = path.rfind('/');
        std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
        if (!t || t->gameObject().name != last) return false;
        t = t->parent();
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash);
    }
    return true;
}
}  // namespace

GameObject* Engine::Find(std::string_view nameOrPath) const {
    bool fromRoot = !nameOrPath.empty() && nameOrPath.front() == '/';
    if (fromRoot) nameOrPath.remove_prefix(1);
    GameObject* found = nullptr;
    ForEachObject([&](GameObject& o) {
        // The callback cannot stop the walk, so found keeps the first match and turns the later
        // calls into no-ops.
        if (found || !o.activeInHierarchy() || !PathMatches(o, nameOrPath)) return;
        if (fromRoot) {
            // "/A/B" arrives here as "A/B" with one slash, so one step up from B reaches A, which
            // must have no parent.
            size_t depth = static_cast<size_t>(std::count(nameOrPath.begin(), nameOrPath.end(), '/'));
            const Transform* t = &o.transform();
            for (size_t i = 0; i < depth && t; ++i)
                t = t->parent();
            if (!t || t->parent()) return;
        }
        found = &o;
    });
    return found;
}

GameObject* Engine::FindWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    ForEachObject([&](GameObject& o) {
        if (!found && o.activeInHierarchy() && o.tag == tag) found = &o;
    });
    return found;
}

std::vector<GameObject*> Engine::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    ForEachObject([&](GameObject& o) {
        if (o.activeInHierarchy() && o.tag == tag) out.push_back(&o);
    });
    return out;
}

std::size_t Engine::SlotBytesOut() const {
    // Counts whole slots handed out, not the bytes used in them.
    std::size_t bytes = objectSlots.SlotsOut() * objectSlots.SlotBytes() +
                        lifeSlots.SlotsOut() * lifeSlots.SlotBytes() + componentSlots.SlotBytesOut();
    for (const SlotPool& pool : listSlots)
        bytes += pool.SlotsOut() * pool.SlotBytes();
    return bytes;
}

}  // namespace engine
