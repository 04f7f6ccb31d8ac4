#include "menus/AmazonSwitcher.h"

#include "platform/engine/GameObject.h"
#include "services/AdsManager.h"

void AmazonSwitcher::Start() {
    // Without a manager the build's store is unknown: it is taken as not Amazon's.
    const bool amazonBuild = AdsManager::Instance && AdsManager::Instance->market == Market::Amazon;
    gameObject().SetActive(amazonBuild == isAmazon);
}
