/*
 * Goes through the shared manager and does nothing where none is set.
 */
#include "services/AdsRunAtStart.h"

#include "services/AdsManager.h"

void AdsRunAtStart::Start() {
    if (AdsManager::Instance) AdsManager::Instance->ShowAds();
}
