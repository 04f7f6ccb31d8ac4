/*
 * Settles the graphics preset at start-up. Start either applies a stored preset and disables the
 * behaviour, or switches to "high" so that Update can time frames until it has a mean to choose
 * by.
 */
#include "platform/render/GraphicsPresetProbe.h"

#include <chrono>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/GraphicsPreset.h"
#include "platform/render/RenderService.h"
#include "platform/system/PrefStore.h"

namespace engine {

double GraphicsPresetProbe::Now() const {
    if (frameClock) return frameClock();
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void GraphicsPresetProbe::Start() {
    PrefStore* store = Engine::Current().GetService<PrefStore>();
    std::optional<GraphicsPreset> stored = store ? StoredGraphicsPreset(*store) : std::nullopt;
    bool drawing = RenderService::Require().DrawsFrames() || measureHeadless;
    if (stored || !drawing || !store) {
        if (stored) ApplyGraphicsPreset(*stored, nullptr);
        SetEnabled(false);
        return;
    }
    // No store is passed, so a run that ends mid-measurement leaves nothing stored and the next
    // start measures again.
    ApplyGraphicsPreset(GraphicsPreset::high, nullptr);
}

void GraphicsPresetProbe::Update() {
    ++frames;
    // With the defaults the clock is read on updates 10 and 40, which spans exactly 30 frames; a
    // mean of 0.025 s then picks "medium".
    if (frames == warmupFrames) started = Now();
    if (frames < warmupFrames + measuredFrames) return;
    double mean = (Now() - started) / static_cast<double>(measuredFrames);
    GraphicsPreset pick = PickPreset(mean);
    ApplyGraphicsPreset(pick, Engine::Current().GetService<PrefStore>());
    Debug::Log("graphics preset " + std::string(PresetName(pick)) + " picked from " +
               std::to_string(static_cast<int>(mean * 1000 + 0.5)) + " ms frames");
    SetEnabled(false);
}

}  // namespace engine
