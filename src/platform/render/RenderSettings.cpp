/*
 * Lists these settings with the render service while enabled; only enabling may create that
 * service.
 */
#include "platform/render/RenderSettings.h"

#include "platform/render/RenderService.h"

namespace engine {

void RenderSettings::OnEnable() {
    RenderService::Require().Add(*this);
}

void RenderSettings::OnDisable() {
    if (RenderService* r = RenderService::Current()) r->Remove(*this);
}

}  // namespace engine
