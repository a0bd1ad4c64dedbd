// StartUpAds: the ads the start-up chain and the scene changes ask for — the
// banner behind the loading bar, the start-up app-open ad or interstitial.
// The ad layer sits above core, so the services install the real one into
// each engine at set-up; until then (unit tests of core) nothing is shown and
// no app-open ad is ever available.
#pragma once

#include <memory>
#include <string>

class StartUpAds {
public:
    virtual ~StartUpAds() = default;

    // The current engine's; one that shows nothing until one is installed.
    static StartUpAds& Get();
    static void Install(std::unique_ptr<StartUpAds> ads);

    virtual void ShowBanner() = 0;
    virtual bool IsAppOpenAvailable() = 0;
    virtual void ShowAppOpenAd(const std::string& placement) = 0;
    virtual void ShowInterstitial(const std::string& placement) = 0;
};
