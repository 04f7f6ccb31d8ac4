// A reward text that rises from the centre of its panel and fades out over one second, white
// whatever colour it was made with, and removes itself after `lifeTime`.
#pragma once

#include "platform/engine/Engine.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

class FloatingMessages : public engine::Behaviour {
public:
    // Authored with the message template.
    float speed = 100;   // panel units per second upwards
    float lifeTime = 2;  // seconds until the message removes itself

    void Awake() override;
    void Start() override;
    void Update() override;

    // ---- run time ----
    float alpha = 1;  // opacity of the text; below 0 it is simply invisible
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::Text> text;

private:
    engine::Routine Live();
};
