// The authored game: every scene the executable can load.
#pragma once

#include <string>

namespace engine {
class Engine;
}

namespace content {

void RegisterScenes(engine::Engine& e);
const char* FirstScene();

}  // namespace content
