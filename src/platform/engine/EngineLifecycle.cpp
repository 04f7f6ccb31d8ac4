// The engine's object lifecycle: components attached and woken, objects going live and dormant
// with their parents, builds woken as one tree, and the end of objects and components.

#include "platform/engine/Engine.h"

#include <cassert>

namespace engine {

void Engine::OnComponentAttached(GameObject& o, Component& c) {
    auto* b = dynamic_cast<Behaviour*>(&c);
    if (!b) return;
    if (buildDepth > 0) {
        built.emplace_back(&o);  // woken with the rest of the build
        return;
    }
    if (o.activeInHierarchy()) WakeBehaviour(*b);
}

void Engine::WakeBehaviour(Behaviour& b) {
    Ref<Behaviour> ref(&b);
    if (!b.awoken) {
        b.awoken = true;
        hookLists.Add(b);
        b.Awake();
        if (!ref) return;  // destroyed itself (a duplicate singleton)
    }
    if (b.enabledFlag && !b.live && b.gameObject().activeInHierarchy()) GoLive(b);
}

void Engine::GoLive(Behaviour& b) {
    if (b.live || b.destroyed) return;
    b.live = true;
    hookLists.SetLive(b, true);
    if (!b.started) pendingStart.emplace_back(&b);
    b.OnEnable();
}

void Engine::GoDormant(Behaviour& b) {
    if (!b.live) return;
    b.live = false;
    hookLists.SetLive(b, false);
    b.OnDisable();
}

void Engine::PropagateActive(GameObject& o, bool parentActive) {
    if (o.destroyed) return;
    bool now = parentActive && o.activeSelfFlag;
    if (now == o.activeInHierarchyFlag) return;
    o.activeInHierarchyFlag = now;
    Ref<GameObject> self(&o);
    std::vector<Ref<Behaviour>> list;
    for (auto& c : o.components)
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) list.emplace_back(b);
    if (now) {
        if (buildDepth > 0) {
            built.emplace_back(&o);
        } else {
            for (auto& r : list)
                if (r && o.activeInHierarchyFlag) WakeBehaviour(*r);
        }
    } else {
        for (auto& r : list) {
            if (!r) continue;
            GoDormant(*r);
            if (r) scheduler.StopAll(*r);  // deactivation stops routines; they never resume
        }
    }
    if (!self) return;
    std::vector<Ref<GameObject>> kids;
    for (Transform* t : o.transform().Children())
        kids.emplace_back(&t->gameObject());
    for (auto& k : kids)
        if (k && self) PropagateActive(*k, self->activeInHierarchyFlag);
}

void Engine::BeginBuild() {
    ++buildDepth;
}

void Engine::EndBuild() {
    if (--buildDepth > 0) return;
    auto objects = std::move(built);
    built.clear();
    // One list for the whole tree, refilled per object: a herd built one animal at a time
    // would otherwise grow and drop a fresh list per object twice over, and leave the heap
    // full of small holes between the animals' own blocks.
    std::vector<Ref<Behaviour>> list;
    auto behavioursOf = [&list](GameObject& o) -> std::vector<Ref<Behaviour>>& {
        list.clear();
        list.reserve(o.components.size());
        for (auto& c : o.components)
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) list.emplace_back(b);
        return list;
    };
    // Every Awake of the new tree, then every OnEnable, so builders' fields are all set first.
    for (auto& ref : objects) {
        if (!ref || !ref->activeInHierarchy()) continue;
        for (auto& b : behavioursOf(*ref)) {
            if (!b || b->awoken || !ref || !ref->activeInHierarchy()) continue;
            b->awoken = true;
            hookLists.Add(*b);
            b->Awake();
        }
    }
    for (auto& ref : objects) {
        if (!ref || !ref->activeInHierarchy()) continue;
        for (auto& b : behavioursOf(*ref))
            if (b && b->awoken && b->enabledFlag && ref && ref->activeInHierarchy()) GoLive(*b);
    }
    list = {};
    // The handles of the wake are done with: what nothing else holds needs no life block.
    std::vector<GameObject*> woken;
    woken.reserve(objects.size());
    for (auto& ref : objects)
        if (ref) woken.push_back(ref.get());
    objects.clear();
    // A built tree seldom changes its parts again: its lists keep exactly the room they use.
    for (GameObject* o : woken) {
        o->ShedLife();
        for (auto& c : o->components)
            c->ShedLife();
        o->components.shrink_to_fit();
        o->transformComponent.children.shrink_to_fit();
    }
}

void Engine::KillComponent(Component& c) {
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
        if (b->destroyed) return;
        GoDormant(*b);
        scheduler.StopAll(*b);
        b->destroyed = true;
        if (b->awoken) b->OnDestroy();
        hookLists.Remove(*b);
    }
    c.MarkDead();
    c.gameObject().RemoveComponent(c);
}

void Engine::KillObject(GameObject& o) {
    if (o.destroyed) return;
    // The whole subtree, parents before children: hooks first, then the handles go null.
    std::vector<GameObject*> tree;
    Walk(o.transform(), [&](GameObject& g) { tree.push_back(&g); });
    for (GameObject* g : tree)
        g->destroyed = true;
    for (GameObject* g : tree)
        for (auto& c : g->components)
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->destroyed) {
                GoDormant(*b);
                scheduler.StopAll(*b);
            }
    for (GameObject* g : tree)
        for (size_t i = 0; i < g->components.size(); ++i)
            if (auto* b = dynamic_cast<Behaviour*>(g->components[i].get()); b && !b->destroyed) {
                b->destroyed = true;
                if (b->awoken) b->OnDestroy();
                hookLists.Remove(*b);
            }
    o.transform().DetachFromParent();
    for (GameObject* g : tree) {
        for (auto& c : g->components)
            c->MarkDead();
        g->MarkDead();
        graveyard.push_back(g->scene().Take(*g));
    }
}

void Engine::FreeGraveyard() {
    // Memory of destroyed objects goes only here, outside every walk over them.
    graveyard.clear();
    componentGraveyard.clear();
}

void Engine::OnObjectCreated(GameObject& o) {
    if (buildDepth > 0) built.emplace_back(&o);
}

}  // namespace engine
