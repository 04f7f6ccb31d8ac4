// The three graphics presets a player picks from, stored in the preference store under
// "GraphicsPreset" as "low", "medium" or "high". A settings screen calls ApplyGraphicsPreset;
// on the very first start GraphicsPresetProbe measures a few frames and picks one, so a slow
// phone starts smooth.
#pragma once

#include <optional>
#include <string_view>

#include "platform/render/GraphicsSettings.h"

namespace engine {

class PrefStore;

enum class GraphicsPreset { low, medium, high };

inline constexpr std::string_view kGraphicsPresetKey = "GraphicsPreset";

GraphicsSettings PresetSettings(GraphicsPreset preset);
std::string_view PresetName(GraphicsPreset preset);                // "low", "medium", "high"
std::optional<GraphicsPreset> ParsePreset(std::string_view name);  // empty for anything else

// What `store` holds, or empty when nothing (or something unknown) is stored.
std::optional<GraphicsPreset> StoredGraphicsPreset(const PrefStore& store);

// The running engine's renderer draws with the preset from the next frame on; `store`, when
// given, keeps the choice for the next start.
void ApplyGraphicsPreset(GraphicsPreset preset, PrefStore* store);

// The preset that keeps a device smooth, from its mean frame time on the "high" preset.
GraphicsPreset PickPreset(double meanFrameSeconds);

}  // namespace engine
