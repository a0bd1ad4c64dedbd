// ServicesStartUpAds: the start-up chain's ads through the ad manager and the
// service hub's banner; the services feature installs it into each engine.
#pragma once

#include "core/StartUpAds.h"

class ServicesStartUpAds : public StartUpAds {
public:
    void ShowBanner() override;
    bool IsAppOpenAvailable() override;
    void ShowAppOpenAd(const std::string& placement) override;
    void ShowInterstitial(const std::string& placement) override;
};
