#include "content/Scenes.h"

#include "content/sandbox/Sandbox.h"
#include "platform/engine/Engine.h"

namespace content {

void RegisterScenes(engine::Engine& e) {
    e.RegisterScene("sandbox", BuildSandbox);
}

const char* FirstScene() {
    return "sandbox";
}

}  // namespace content
