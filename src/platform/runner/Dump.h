// The headless run's JSON dump: the stored preferences, the debug log, the analytics events
// and the scene tree, as asked for by --dump.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class Engine;
class GameObject;

nlohmann::json DumpPrefs(Engine& e);   // {"key": {"kind": "int", "value": 5}, ...}; secrets left out
nlohmann::json DumpLog(Engine& e);     // [{"level": "warning", "text": "..."}, ...]
nlohmann::json DumpEvents(Engine& e);  // ["Player Kill Animal stag", ...]
nlohmann::json DumpScene(Engine& e);   // {"scene": name, "objects": [tree]}
nlohmann::json DumpObject(GameObject& o);
nlohmann::json BuildDump(Engine& e, const std::vector<std::string>& parts);

}  // namespace engine
