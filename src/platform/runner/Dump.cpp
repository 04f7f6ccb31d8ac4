/*
 * Turns the engine's state into JSON, with BuildDump choosing the parts by name. Preferences and
 * events come from services and stay empty when the service is absent, while the log and scenes
 * come from the engine itself. DumpScene starts at the root objects and DumpObject recurses
 * through their children.
 */
#include "platform/runner/Dump.h"

#include "platform/engine/Engine.h"
#include "platform/system/Analytics.h"
#include "platform/system/BuildSecrets.h"
#include "platform/system/PrefStore.h"

namespace engine {

using nlohmann::json;

json DumpPrefs(Engine& e) {
    json out = json::object();
    PrefStore* store = e.GetService<PrefStore>();
    if (!store) return out;
    for (const auto& entry : store->Entries()) {
        if (entry.key == BuildSecrets::MoneyKey()) continue;  // the digest's key name is a build secret
        json value;
        // Visiting the variant keeps the value's own JSON type, so a number is not turned into
        // text.
        std::visit([&](const auto& v) { value = v; }, entry.value);
        out[entry.key] = {{"kind", PrefKindName(entry.kind)}, {"value", value}};
    }
    return out;
}

json DumpLog(Engine& e) {
    json out = json::array();
    // The notice goes first because it stands in for lines older than those that follow.
    if (size_t dropped = e.log().Dropped())
        out.push_back({{"level", "info"}, {"text", std::to_string(dropped) + " earlier lines were dropped"}});
    for (const auto& line : e.log().Lines())
        out.push_back({{"level", LogLevelName(line.level)}, {"text", line.text}});
    return out;
}

json DumpEvents(Engine& e) {
    json out = json::array();
    if (Analytics* a = e.GetService<Analytics>())
        for (const auto& name : a->Events())
            out.push_back(name);
    return out;
}

json DumpObject(GameObject& o) {
    Vector3 p = o.transform().position();
    json node = {{"name", o.name},
                 {"active", o.activeSelf()},
                 {"activeInHierarchy", o.activeInHierarchy()},
                 {"tag", o.tag.str()},
                 {"position", {p.x, p.y, p.z}}};
    json components = json::array();
    std::string text;
    bool hasText = false;
    for (const auto& c : o.Components()) {
        // The transform is left out of the list because the node carries its position and children
        // directly.
        if (dynamic_cast<Transform*>(c.get())) continue;
        json comp = {{"type", c->TypeName()}};
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) comp["enabled"] = b->enabled();
        Component::DumpFields fields;
        c->DumpState(fields);
        for (const auto& [key, value] : fields) {
            // With exceptions off, bad JSON comes back as discarded. So "5" becomes the number 5,
            // while "stag" and "[1,2]" stay strings, which keeps each state value a scalar.
            json parsed = json::parse(value, nullptr, false);
            comp["state"][key] =
                parsed.is_discarded() || parsed.is_object() || parsed.is_array() ? json(value) : parsed;
        }
        components.push_back(std::move(comp));
        // The first component that reports text supplies the node's "text"; later ones are not
        // asked.
        if (!hasText) hasText = c->DumpText(text);
    }
    node["components"] = std::move(components);
    if (hasText) node["text"] = text;
    json children = json::array();
    for (Transform* t : o.transform().Children())
        children.push_back(DumpObject(t->gameObject()));
    if (!children.empty()) node["children"] = std::move(children);
    return node;
}

json DumpScene(Engine& e) {
    json roots = json::array();
    // Persistent roots come first in one shared list, though the name below is the active scene's
    // alone.
    for (Scene* s : {&e.persistentScene(), &e.activeScene()})
        for (GameObject* o : s->RootObjects())
            roots.push_back(DumpObject(*o));
    return {{"name", e.activeScene().name()}, {"objects", std::move(roots)}};
}

json BuildDump(Engine& e, const std::vector<std::string>& parts) {
    json out = json::object();
    // An unknown name adds nothing here; ParseOptions has already refused such names on the
    // command line.
    for (const auto& part : parts) {
        if (part == "prefs")
            out["prefs"] = DumpPrefs(e);
        else if (part == "log")
            out["log"] = DumpLog(e);
        else if (part == "events")
            out["events"] = DumpEvents(e);
        else if (part == "scene")
            out["scene"] = DumpScene(e);
    }
    return out;
}

}  // namespace engine
