/*
 * Lifts a reward text a little each frame while thinning its opacity, and a coroutine begun in
 * Start destroys the whole object when its time is up.
 */
#include "hunt/FloatingMessages.h"

#include <algorithm>

#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

void FloatingMessages::Awake() {
    rectTransform = GetComponent<engine::RectTransform>();
    text = GetComponentInChildren<engine::Text>(true);
}

void FloatingMessages::Start() {
    StartCoroutine(Live());
}

engine::Routine FloatingMessages::Live() {
    // Every message starts from the centre of its panel, wherever the template was placed.
    if (rectTransform)
        rectTransform->anchoredPosition = {0, 0};
    else
        transform().SetLocalPosition(engine::Vector3::zero());
    co_await engine::WaitForSeconds(lifeTime);
    engine::Destroy(gameObject());
}

void FloatingMessages::Update() {
    const float dt = engine::Time::deltaTime();
    const float rise = speed * dt;
    if (rectTransform)
        rectTransform->anchoredPosition.y += rise;
    else
        transform().SetLocalPosition(transform().localPosition() + engine::Vector3{0, rise, 0});
    // Opacity drops by 1 per second regardless of lifeTime: with the default 2 the text is
    // invisible for its last second, and the clamp holds it at 0.
    alpha -= dt;
    if (text) text->color = engine::Color(1, 1, 1, std::max(alpha, 0.0f));
}
