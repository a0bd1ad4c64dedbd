/*
 * Drives banner views and native ads through loading, showing and destruction, and checks which
 * notifications arrive and in what order. Both fixtures supply callbacks that push short names to
 * the shared event list; a test starts a load, advances the engine past the unit's 1 s latency and
 * compares the list. A visible banner counts its impression by itself after loading, while a
 * native ad counts it once the game registers a view for its content.
 */
#include "AdMobFixture.h"

#include "admob/SandboxBannerView.h"
#include "resources/Resources.h"

namespace admobtest {
namespace {

class BannerTest : public AdMobFixture {
protected:
    // The callbacks are set before the view is handed out, so no notification of a later LoadAd is
    // missed. They capture the fixture, and a test may replace them with its own SetCallbacks.
    std::shared_ptr<BannerView> Create() {
        auto view = sdk->CreateBannerView(BANNER, AdSize::Adaptive(360), AdPosition::Bottom);
        BannerCallbacks c;
        c.onAdLoaded = [this] { events.push_back("loaded"); };
        c.onAdFailedToLoad = [this](const AdError& e) {
            events.push_back("failed:" + std::to_string(e.code));
        };
        c.onAdImpression = [this] { events.push_back("impression"); };
        c.onAdClicked = [this] { events.push_back("clicked"); };
        c.onAdOpened = [this] { events.push_back("opened"); };
        c.onAdClosed = [this] { events.push_back("closed"); };
        c.onPaidEvent = [this](const AdValue&) { events.push_back("paid"); };
        view->SetCallbacks(c);
        return view;
    }
};

TEST_F(BannerTest, RequestExtrasAreRecordedCollapsibleIncluded) {
    auto view = Create();
    AdRequest collapsible;
    collapsible.extras = {
        {"npa", "1"}, {"collapsible", "bottom"}, {"collapsible_request_id", "5a0c-41"}};
    view->LoadAd(collapsible);
    engine.Advance(1.2f);
    EXPECT_EQ(events, (Events{"loaded", "impression", "paid"}));
    ASSERT_FALSE(sdk->requests().empty());
    const RecordedRequest& sent = sdk->requests().back();
    EXPECT_EQ(sent.format, AdFormat::Banner);
    EXPECT_EQ(sent.adUnitId, BANNER);
    EXPECT_EQ(sent.request.extras, collapsible.extras);

    // The second load reuses the view with other extras: "collapsible" must not carry over from
    // the first request. The total of two shows that each LoadAd records one request.
    view->LoadAd(AdRequest{{{"npa", "1"}}});
    engine.Advance(1.2f);
    EXPECT_EQ(sdk->requests().back().request.extras.count("collapsible"), 0u);
    EXPECT_EQ(sdk->requests().size(), 2u);
    EXPECT_EQ(view->size().kind, AdSize::Kind::Adaptive);
    EXPECT_EQ(view->position(), AdPosition::Bottom);
}

TEST_F(BannerTest, HiddenBannerCountsItsImpressionWhenShown) {
    // With this switch the sandbox clicks the banner by itself, which adds clicked, opened and
    // closed after the paid event.
    Unit(BANNER).click = true;
    auto view = Create();
    view->Hide();
    view->LoadAd({});
    engine.Advance(1.2f);
    EXPECT_EQ(events, Events{"loaded"});
    // No time passes between these three calls. The list below still holds a single impression, so
    // toggling visibility does not count it twice.
    view->Show();
    view->Hide();
    view->Show();
    engine.Advance(0.1f);
    EXPECT_EQ(events, (Events{"loaded", "impression", "paid", "clicked", "opened", "closed"}));
}

TEST_F(BannerTest, NewerLoadReplacesTheOneInFlight) {
    auto view = Create();
    view->LoadAd({});
    // The first load is halfway through its 1 s here. The second is due at 1.5 s and the test runs
    // to 2.5 s, long enough for both, so a single "loaded" means the first was dropped.
    engine.Advance(0.5f);
    view->LoadAd({});
    engine.Advance(2.0f);
    EXPECT_EQ(events, (Events{"loaded", "impression", "paid"}));
}

TEST_F(BannerTest, DestroyingTheViewInsideItsFailureIsSafe) {
    // A fill rate of 0 makes the load fail with code 3, no fill.
    Unit(BANNER).fillRate = 0;
    auto view = Create();
    BannerCallbacks c;
    // Replaces the callbacks from Create(). The view is captured by reference, so the callback
    // gives up the test's only hold while the view's own notification is still running; the
    // sandbox has to keep the object alive until that returns.
    c.onAdFailedToLoad = [&](const AdError& e) {
        events.push_back("failed:" + std::to_string(e.code));
        view->Destroy();
        view.reset();
    };
    view->SetCallbacks(c);
    view->LoadAd({});
    engine.Advance(1.2f);
    EXPECT_EQ(events, Events{"failed:3"});
    EXPECT_TRUE(sdk->banners().empty());
}

class NativeTest : public AdMobFixture {
protected:
    // The target is captured by reference and must outlive the load. It is filled only on success,
    // so a null pointer after the wait means that no ad came.
    NativeAdCallbacks Callbacks(std::shared_ptr<NativeAd>& into) {
        NativeAdCallbacks c;
        c.onAdLoaded = [this, &into](std::shared_ptr<NativeAd> ad) {
            events.push_back("loaded");
            into = std::move(ad);
        };
        c.onAdFailedToLoad = [this](const AdError& e) {
            events.push_back("failed:" + std::to_string(e.code));
        };
        c.onAdImpression = [this] { events.push_back("impression"); };
        c.onAdClicked = [this] { events.push_back("clicked"); };
        return c;
    }
};

TEST_F(NativeTest, ContentIsTakenOnceAndTheFirstViewCountsTheImpression) {
    sdk->settings().nativeContent.callToAction = "";
    std::shared_ptr<NativeAd> ad;
    sdk->LoadNativeAd(NATIVE, AdRequest{{{"npa", "0"}}}, Callbacks(ad));
    engine.Advance(1.2f);
    ASSERT_TRUE(ad);
    // The content can be taken once: this call hands it out, IsTaken() turns true and the second
    // call below gives nothing.
    auto content = ad->TakeContent();
    ASSERT_TRUE(content);
    EXPECT_EQ(content->headline, sdk->settings().nativeContent.headline);
    EXPECT_EQ(content->callToAction, "") << "an empty call to action reaches the game as it is";
    EXPECT_TRUE(Resources::FindSprite(content->iconPath)) << content->iconPath;
    ASSERT_FALSE(content->imagePaths.empty());
    EXPECT_TRUE(Resources::FindSprite(content->imagePaths.front())) << content->imagePaths.front();
    EXPECT_TRUE(ad->IsTaken());
    EXPECT_FALSE(ad->TakeContent());

    // Until now the list holds only "loaded", although the content was taken. Two components are
    // registered, yet one impression is expected, because it belongs to the ad and not to each
    // view.
    ad->RegisterView(NativeAdComponent::Image, "AdImage");
    ad->RegisterView(NativeAdComponent::HeadlineText, "AdHeadline");
    engine.Advance(0.1f);
    EXPECT_EQ(events, (Events{"loaded", "impression"}));
}

TEST_F(NativeTest, EachLoadGivesAFreshAdAndFailuresCarryTheCode) {
    std::shared_ptr<NativeAd> first;
    std::shared_ptr<NativeAd> second;
    sdk->LoadNativeAd(NATIVE, {}, Callbacks(first));
    engine.Advance(1.2f);
    ASSERT_TRUE(first && first->TakeContent());
    sdk->LoadNativeAd(NATIVE, {}, Callbacks(second));
    engine.Advance(1.2f);
    ASSERT_TRUE(second);
    // The first ad is still held, so the two pointers cannot be equal through a reused address.
    EXPECT_NE(first, second);
    EXPECT_TRUE(second->TakeContent());

    std::shared_ptr<NativeAd> none;
    // The id belongs to an interstitial unit, so a native load on it fails with code 1, an invalid
    // request, and the target stays null.
    sdk->LoadNativeAd(INTERSTITIAL, {}, Callbacks(none));
    engine.Advance(1.2f);
    EXPECT_FALSE(none);
    EXPECT_EQ(events.back(), "failed:1");
}

}  // namespace
}  // namespace admobtest
