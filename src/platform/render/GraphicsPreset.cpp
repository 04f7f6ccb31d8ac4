#include "platform/render/GraphicsPreset.h"

#include <array>

#include "platform/render/RenderService.h"
#include "platform/system/PrefStore.h"

namespace engine {
namespace {

constexpr std::array<std::string_view, 3> kNames{"low", "medium", "high"};

}  // namespace

GraphicsSettings PresetSettings(GraphicsPreset preset) {
    switch (preset) {
        case GraphicsPreset::low:
            // The sun's map costs a slow device more than anything else: none at all. A slow
            // device is bound by its pixels even without it, so it draws six tenths of them across.
            // The same thread that runs the game shades every vertex, so the coarser stand-ins
            // come in at half the distance; the ground's detail takes the nearest texel, as
            // most of it lies smaller than a pixel at that size anyway.
            return {.shadowMapSize = 0,
                    .shadowDistance = 0,
                    .softShadows = false,
                    .grassDensity = 0,
                    .drawDistance = 350,
                    .renderScale = 0.6f,
                    .waterWaves = false,
                    .skyClouds = false,
                    .lodBias = 2,
                    .smoothTiles = false};
        case GraphicsPreset::medium:
            return {.shadowMapSize = 1024,
                    .shadowDistance = 45,
                    .softShadows = false,
                    .grassDensity = 0.5f,
                    .drawDistance = 600,
                    .renderScale = 1};
        case GraphicsPreset::high:
            break;
    }
    // One filtered tap already blends four texels of the fine map into an edge; a second
    // softens it by a texel more, which hardly shows, for a tenth of the software frame.
    return {.shadowMapSize = 2048,
            .shadowDistance = 70,
            .softShadows = false,
            .grassDensity = 1,
            .drawDistance = 1000,
            .renderScale = 1};
}

std::string_view PresetName(GraphicsPreset preset) {
    return kNames[static_cast<size_t>(preset)];
}

std::optional<GraphicsPreset> ParsePreset(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<GraphicsPreset>(i);
    return std::nullopt;
}

std::optional<GraphicsPreset> StoredGraphicsPreset(const PrefStore& store) {
    if (!store.HasKey(kGraphicsPresetKey)) return std::nullopt;
    return ParsePreset(store.GetString(kGraphicsPresetKey));
}

void ApplyGraphicsPreset(GraphicsPreset preset, PrefStore* store) {
    RenderService::Require().SetGraphics(PresetSettings(preset));
    if (store) store->SetString(kGraphicsPresetKey, PresetName(preset));
}

GraphicsPreset PickPreset(double meanFrameSeconds) {
    // "high" is kept when it already runs near 60 frames a second; "medium" costs about half.
    if (meanFrameSeconds <= 1.0 / 55) return GraphicsPreset::high;
    if (meanFrameSeconds <= 1.0 / 28) return GraphicsPreset::medium;
    return GraphicsPreset::low;
}

}  // namespace engine
