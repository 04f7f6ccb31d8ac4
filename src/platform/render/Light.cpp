/*
 * Enrols a light with the renderer while enabled; on disable the renderer may be gone.
 */
#include "platform/render/Light.h"

#include "platform/render/RenderService.h"

namespace engine {

void Light::OnEnable() {
    RenderService::Require().Add(*this);
}

void Light::OnDisable() {
    if (RenderService* r = RenderService::Current()) r->Remove(*this);
}

}  // namespace engine
