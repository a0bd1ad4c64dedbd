// NativeAdsFixture: the ad manager over one scripted native network, a
// service hub whose ad wrapper counts banner requests, and builders for
// native panels and typed slots laid out as the screens author them.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "AdsFixture.h"
#include "runtime/GameObject.h"
#include "services/FirebaseEventController.h"
#include "services/GameServiceController.h"
#include "services/NoNetworkAdManager.h"
#include "services/NorvMobileAdImplement.h"
#include "services/ads/NativeAdPanel.h"
#include "services/native/NativeAdFacade.h"
#include "ui/Image.h"
#include "ui/Text.h"

// Hands out each delivered ad once and records the views registered on it.
class NativeFakeNetwork : public FakeAdNetwork {
public:
    using FakeAdNetwork::FakeAdNetwork;

    // The one ad waiting to be taken; empty before a delivery and after the ad has been handed
    // out.
    std::optional<NativeAdData> content;
    // Pairs of component type and object name, in the order of the calls.
    std::vector<std::pair<NativeAdComponentType, std::string>> registered;
    int loads = 0;

    // Counts the request and brings nothing. An ad arrives when a test calls Deliver.
    void LoadNativeAd() override { ++loads; }
    std::optional<NativeAdData> GetNativeAdData() override {
        nativeReady = false;
        // Moves the ad out and leaves content empty in one step, so a second caller gets nullopt
        // until the next delivery.
        return std::exchange(content, std::nullopt);
    }
    void NativeAdRegisterView(NativeAdComponentType type, engine::GameObject* object) override {
        // A null object is recorded with an empty name, so the call still shows up in the list.
        registered.emplace_back(type, object ? object->name() : "");
    }
};

class BannerCounter : public NoNetworkAdManager {
public:
    // Counts requests, not what is on screen: two shows in a row give 2.
    int shows = 0, hides = 0;
    void ShowBanner(BannerPosition, BannerType) override { ++shows; }
    void HideBanner() override { ++hides; }
};

// Fills in each field the panel tests look at. Two pictures are given so that a test can tell
// which one is used.
inline NativeAdData SampleAd(std::string headline = "Glow Lipstick") {
    NativeAdData ad;
    ad.headline = std::move(headline);
    ad.advertiser = "Rose Cosmetics";
    ad.callToAction = "Shop";
    ad.iconTexture = "Runtime/native_icon";
    ad.adChoicesTexture = "Runtime/adchoices";
    ad.imageTextures = {"Runtime/native_main", "Runtime/native_second"};
    return ad;
}

class NativeAdsFixture : public AdsFixture {
protected:
    using NativeAdFacade = Extensions::NativeAdAdmob::NativeAdFacade;
    using TypeNativeAd = Extensions::NativeAdAdmob::TypeNativeAd;

    // Order matters here. The settings and the factory go into the shared manager before
    // Initialize, which builds the networks from them, and network is null until the factory has
    // run.
    NativeAdsFixture() {
        auto settings = std::make_shared<AdSettings>();
        settings->mediationSettings = {Mediation(SupportedAdvertisers::Admob, 1)};
        settings->advertiserSettings = {UseSdk(SupportedAdvertisers::Admob)};
        ads = Advertisements::Instance();
        ads->settingsOverride = settings;
        ads->adapterFactory = [this](SupportedAdvertisers who, Advertisements&) {
            // Keeps a share of the network, so tests can script the same object that the manager
            // talks to.
            network = std::make_shared<NativeFakeNetwork>(who);
            return network;
        };
        ads->Initialize();

        hub = engine::GameObject::Create("GameServiceController")
                  ->AddComponent<GameServiceController>();
        // Banner requests that go through the hub end up in the counter. The wrapper refers to
        // these members and does not copy them.
        hub->adsController = std::make_unique<NorvMobileAdImplement>(banners, firebaseEvent);
        hub->configController = RemoteConfigController::Create({}, {}, &firebaseEvent);
        // These are static and would carry over from one test to the next, so they are put back to
        // a known start.
        NativeAdFacade::isChestPopupPresent = nullptr;
        NativeAdFacade::_typeNativeActive = TypeNativeAd::Home;
    }
    ~NativeAdsFixture() override {
        // A test may have set a hook that captures its own locals, which are gone by now.
        NativeAdFacade::isChestPopupPresent = nullptr;
        // The wrapper and the remote values point at members that die first.
        hub->adsController.reset();
        hub->configController.reset();
    }

    // An ad arrives from the network, as its load callback would bring it.
    void Deliver(NativeAdData ad = SampleAd()) {
        network->content = std::move(ad);
        network->nativeReady = true;
        ads->HandleNativeAdLoadedEvent(SupportedAdvertisers::Admob);
    }

    // A panel whose elements are all present, created hidden.
    NativeAdPanel* MakePanel(const std::string& placement = "home") {
        engine::GameObject* root = engine::GameObject::Create("NativePanel");
        // Made inactive before the component is added, so the panel does not come to life until a
        // test activates it with all its fields set.
        root->SetActive(false);
        auto* panel = root->AddComponent<NativeAdPanel>();
        panel->AdsPosition = placement;
        // The elements are children of the container, so hiding it hides them all while the panel
        // itself can stay active.
        engine::GameObject* body = engine::GameObject::Create("Container", root);
        panel->ContainerObj = body;
        panel->ContentImage = Child<engine::Image>(body, "ContentImage");
        panel->IconLogoImage = Child<engine::Image>(body, "IconLogo");
        panel->IconAdChoicesImage = Child<engine::Image>(body, "AdChoices");
        panel->HeadLineText = Child<engine::Text>(body, "Headline");
        panel->CallToActionText = Child<engine::Text>(body, "CallToAction");
        panel->AdvertiserText = Child<engine::Text>(body, "Advertiser");
        return panel;
    }

    // A slot with all its elements under `parent`, created invisible.
    NativeAdFacade* MakeSlot(TypeNativeAd type, engine::GameObject* gate = nullptr) {
        engine::GameObject* root =
            engine::GameObject::Create(std::string("Native") + ToString(type), gate);
        root->SetActive(false);
        auto* slot = root->AddComponent<NativeAdFacade>();
        slot->_type = type;
        // The loaded and loading views are siblings, so one can show without the other. The ad's
        // elements all sit under the loaded view.
        slot->_adLoaded = engine::GameObject::Create("AdLoaded", root);
        slot->_adLoading = engine::GameObject::Create("AdLoading", root);
        engine::GameObject* view = slot->_adLoaded.get();
        slot->_adImageTextureAd = Child<engine::Image>(view, "Image");
        slot->_adIconTexture = Child<engine::Image>(view, "Icon");
        slot->_adIconTextureChoiseAd = Child<engine::Image>(view, "AdChoices");
        slot->_adHeadline = Child<engine::Text>(view, "Headline");
        slot->_adDescription = Child<engine::Text>(view, "Description");
        slot->_textCallback = Child<engine::Text>(view, "CallToAction");
        if (gate) slot->_objectAllowActive.push_back(gate);
        return slot;
    }

    // One frame of about 1/60 s.
    void Frame(int count = 1) {
        // The frames run one by one, so per-frame work happens count times: Frame(3) is three
        // updates over 0.05 s.
        for (int i = 0; i < count; ++i) engine().Step(1.0f / 60.0f);
    }

    // A missing object counts as not visible, so EXPECT_FALSE also passes for a null reference. An
    // object under an inactive parent is not visible either, whatever its own state.
    static bool Visible(const engine::Ref<engine::GameObject>& o) {
        return o && o->activeInHierarchy();
    }
    // Looks at the component's object; whether the component itself is enabled plays no part.
    static bool Visible(const engine::Component* c) {
        return c && c->gameObject()->activeInHierarchy();
    }

    // The shared instance, which the fixture does not own.
    Advertisements* ads = nullptr;
    std::shared_ptr<NativeFakeNetwork> network;
    BannerCounter banners;
    FirebaseEventController firebaseEvent;
    GameServiceController* hub = nullptr;

private:
    template <class T>
    static engine::Ref<T> Child(engine::GameObject* parent, const std::string& name) {
        // The name given here is what NativeAdRegisterView records, so the expected order in the
        // panel tests depends on it.
        return engine::Ref<T>(engine::GameObject::Create(name, parent)->AddComponent<T>());
    }
};
