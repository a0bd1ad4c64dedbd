#include "core/StartUpAds.h"

#include "runtime/Engine.h"

namespace {

class NoStartUpAds : public StartUpAds {
public:
    void ShowBanner() override {}
    bool IsAppOpenAvailable() override { return false; }
    void ShowAppOpenAd(const std::string&) override {}
    void ShowInterstitial(const std::string&) override {}
};

// One engine's; it goes when the engine goes.
struct StartUpAdsSlot {
    explicit StartUpAdsSlot(engine::Engine&) {}
    std::unique_ptr<StartUpAds> ads;
};

}  // namespace

StartUpAds& StartUpAds::Get() {
    auto& slot = engine::Engine::Get().Module<StartUpAdsSlot>();
    // Made on first use, so installing null brings the silent one back at the next Get.
    if (!slot.ads) slot.ads = std::make_unique<NoStartUpAds>();
    return *slot.ads;
}

void StartUpAds::Install(std::unique_ptr<StartUpAds> ads) {
    // Destroys the previous object; references from Get end here.
    engine::Engine::Get().Module<StartUpAdsSlot>().ads = std::move(ads);
}
