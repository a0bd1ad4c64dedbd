/*
 * Both callbacks run inside the call, before it returns; an empty one is skipped.
 */
#include "services/NoNetworkAdManager.h"

void NoNetworkAdManager::ShowInterstitial(const std::string&, std::function<void()> closed) {
    if (closed) closed();
}

void NoNetworkAdManager::ShowRewardedVideo(const std::string&, std::function<void(bool)> complete) {
    if (complete) complete(true);
}
