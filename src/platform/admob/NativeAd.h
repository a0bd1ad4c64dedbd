// NativeAd: one loaded native ad. Its content (texts and pictures, given as
// resource paths) is handed out once — an ad on screen twice would count
// twice; the display elements registered with it count the impression.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "admob/AdMobTypes.h"

namespace engine::admob {

struct NativeAdContent {
    std::string headline;
    std::string body;
    std::string callToAction;
    std::string advertiser;
    std::string iconPath;       // a sprite resource path; empty when the ad has no icon
    std::string adChoicesPath;  // the AdChoices logo
    std::vector<std::string> imagePaths;
    std::string store;
    std::string price;
    double starRating = 0.0;
};

// Which part of the ad a display element shows.
enum class NativeAdComponent {
    Image = 0,
    Icon = 1,
    AdChoices = 2,
    HeadlineText = 3,
    BodyText = 4,
    AdvertiserText = 5,
    CallToAction = 6,
    Store = 7,
    Price = 8
};

class NativeAd {
public:
    virtual ~NativeAd() = default;

    virtual const std::string& adUnitId() const = 0;
    virtual const ResponseInfo& responseInfo() const = 0;
    // The content the first time; nothing afterwards.
    virtual std::optional<NativeAdContent> TakeContent() = 0;
    virtual bool IsTaken() const = 0;
    // The first registration counts the impression.
    virtual void RegisterView(NativeAdComponent component, const std::string& viewName) = 0;
    virtual void Destroy() = 0;
};

// The loader's callbacks; the later ones concern the ad it loaded.
struct NativeAdCallbacks {
    std::function<void(std::shared_ptr<NativeAd>)> onAdLoaded;
    std::function<void(const AdError&)> onAdFailedToLoad;
    std::function<void()> onAdImpression;
    std::function<void()> onAdClicked;
    std::function<void()> onAdOpened;
    std::function<void()> onAdClosed;
};

}  // namespace engine::admob
