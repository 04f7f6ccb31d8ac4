// Small builders for models made of primitives: every car, figure, tree and rock of the game
// is a few coloured parts under one root.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/math/Color.h"
#include "platform/render/Material.h"
#include "platform/render/MeshData.h"
#include "platform/render/MeshRenderer.h"

namespace content {

// One shared material per colour, so renderers of one colour batch together.
std::shared_ptr<engine::Material> SharedColor(const engine::Color& c);

// A child object drawn as a primitive: placed at pos (local), scaled, turned by euler degrees.
engine::GameObject& AddPart(engine::GameObject& parent, const std::string& name, engine::PrimitiveType shape,
                            const engine::Vector3& pos, const engine::Vector3& scale,
                            const engine::Color& color, const engine::Vector3& euler = {});

// A part whose whole surface takes the renderer's "_MaskColor" (a car's body panels).
engine::GameObject& AddPaintedPart(engine::GameObject& parent, const std::string& name,
                                   engine::PrimitiveType shape, const engine::Vector3& pos,
                                   const engine::Vector3& scale, const engine::Color& paint,
                                   const engine::Vector3& euler = {});

// An empty child used as an anchor or a hinge.
engine::GameObject& AddAnchor(engine::GameObject& parent, const std::string& name, const engine::Vector3& pos,
                              const engine::Vector3& euler = {});

}  // namespace content
