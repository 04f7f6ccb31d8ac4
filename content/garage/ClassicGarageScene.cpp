#include "content/garage/ClassicGarage.h"
#include "services/AdsManager.h"
#include "services/SocialInstance.h"

namespace content {

void BuildClassicGarage(engine::Scene& scene) {
    ClassicParts parts = BuildClassicGarageRoom(scene);
    BuildClassicGarageHud(scene, parts);
    // The process-wide services, for a run that starts here; a later copy removes itself.
    scene.CreateObject("AdsManager").AddComponent<AdsManager>().placementGameId = "ridgeback-demo";
    scene.CreateObject("SocialInstance").AddComponent<SocialInstance>();
}

}  // namespace content
