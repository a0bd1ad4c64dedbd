// The native panel: filled from the manager while visible, in place of the
// banner; hidden by full-screen ads; replaced by the MREC in the regional build.
#include "NativeAdsFixture.h"
#include "services/MRecAdView.h"
#include "services/MainController.h"

namespace {

class NativeAdPanelTest : public NativeAdsFixture {};

// Records what the MREC view is asked to do.
class MRecRecorder : public MRecAdView {
public:
    std::vector<std::string> calls;
    // Leaves creation out of the record, so calls holds just show and hide.
    void Create(const std::string&) override {}
    void Show() override { calls.push_back("show"); }
    void Hide() override { calls.push_back("hide"); }
};

}  // namespace

TEST_F(NativeAdPanelTest, ShowingItTakesTheReadyAdInPlaceOfTheBanner) {
    NativeAdPanel* panel = MakePanel("home");
    EXPECT_FALSE(Visible(panel->ContainerObj));
    Deliver();  // ready before the panel opens
    // No frame runs between this call and the checks, so the panel must take the ad and fill
    // itself during activation.
    panel->gameObject()->SetActive(true);

    EXPECT_EQ(banners.hides, 1);
    EXPECT_TRUE(ads->isShowNative);
    EXPECT_TRUE(panel->initAds);
    EXPECT_TRUE(Visible(panel->ContainerObj));
    EXPECT_EQ(ads->positionShowNativeAd, "home");
    EXPECT_EQ(panel->HeadLineText->text, "Glow Lipstick");
    EXPECT_EQ(panel->AdvertiserText->text, "Rose Cosmetics");
    EXPECT_EQ(panel->CallToActionText->text, "Shop");
    // The sample ad carries two pictures, and the panel shows the first.
    EXPECT_EQ(panel->ContentImage->sprite, "Runtime/native_main");
    EXPECT_EQ(panel->IconLogoImage->sprite, "Runtime/native_icon");
    EXPECT_EQ(panel->IconAdChoicesImage->sprite, "Runtime/adchoices");
    EXPECT_TRUE(Visible(panel->IconAdChoicesImage.get()));
    const std::vector<std::pair<NativeAdComponentType, std::string>> order = {
        {NativeAdComponentType::Image, "ContentImage"},
        {NativeAdComponentType::AdChoices, "AdChoices"},
        {NativeAdComponentType::HeadlineText, "Headline"},
        {NativeAdComponentType::CTA, "CallToAction"},
        {NativeAdComponentType::AdvertiserText, "Advertiser"},
        {NativeAdComponentType::Icon, "IconLogo"}};
    // The vectors are compared whole, so a view registered twice, left out or moved in the order
    // fails the test.
    EXPECT_EQ(network->registered, order);

    panel->gameObject()->SetActive(false);
    EXPECT_EQ(banners.shows, 1);
    EXPECT_FALSE(ads->isShowNative);
}

TEST_F(NativeAdPanelTest, MissingPartsOfAnAdKeepOrDefaultWhatTheElementsShow) {
    NativeAdPanel* panel = MakePanel();
    panel->HeadLineText->text = "authored headline";
    panel->gameObject()->SetActive(true);
    // An absent headline keeps the authored text, an absent call to action becomes INSTALL, and an
    // absent choices picture hides its image.
    NativeAdData ad;  // no texts, no pictures
    Deliver(ad);
    EXPECT_EQ(panel->HeadLineText->text, "authored headline");
    EXPECT_EQ(panel->CallToActionText->text, "INSTALL");
    EXPECT_FALSE(Visible(panel->IconAdChoicesImage.get()));
    EXPECT_EQ(panel->ContentImage->sprite, "");
}

TEST_F(NativeAdPanelTest, EachLoadedAdRefillsItWhileVisibleAndNoneAfter) {
    NativeAdPanel* panel = MakePanel();
    panel->gameObject()->SetActive(true);
    EXPECT_FALSE(Visible(panel->ContainerObj)) << "not filled yet";
    Deliver(SampleAd("first"));
    EXPECT_EQ(panel->HeadLineText->text, "first");
    // The panel keeps listening after its first fill, so a newer ad replaces the one on show
    // without the panel being reopened.
    Deliver(SampleAd("second"));
    EXPECT_EQ(panel->HeadLineText->text, "second");

    panel->gameObject()->SetActive(false);
    // The ad comes after the panel was hidden. The text stays at the second ad, and the zero count
    // below shows that the panel dropped its subscription.
    Deliver(SampleAd("third"));
    EXPECT_EQ(panel->HeadLineText->text, "second");
    EXPECT_EQ(ads->OnNativeAdLoaded.count(), 0u);
}

TEST_F(NativeAdPanelTest, AFullScreenAdHidesItUntilTheNextNativeAd) {
    NativeAdPanel* panel = MakePanel();
    panel->gameObject()->SetActive(true);
    Frame();  // Start subscribes to the full-screen notice
    Deliver();
    ASSERT_TRUE(Visible(panel->ContainerObj));
    // Hides the container while the panel itself stays active. That is how the next delivered ad
    // still reaches it and shows it again.
    ads->OnAdShow.Invoke(SupportedAdTypes::Interstitial);
    EXPECT_FALSE(Visible(panel->ContainerObj));
    Deliver();
    EXPECT_TRUE(Visible(panel->ContainerObj));
}

TEST_F(NativeAdPanelTest, AnAdTakenByAnotherPanelStillCountsAsFilledAndWarns) {
    NativeAdPanel* panel = MakePanel();
    // The flag is set by hand, without Deliver, so the panel is told an ad is ready and then gets
    // an empty optional.
    network->nativeReady = true;  // ready, but the content is already gone
    panel->gameObject()->SetActive(true);
    // The panel marks itself filled and shows its container even though no data came. The logged
    // error is the one sign of it.
    EXPECT_TRUE(panel->initAds);
    EXPECT_TRUE(Visible(panel->ContainerObj));
    EXPECT_TRUE(log.Contains("[Error] Init NativeAd Error!"));
}

TEST_F(NativeAdPanelTest, TheRegionalBuildShowsTheMRecInsteadOfTheAd) {
    auto recorder = std::make_unique<MRecRecorder>();
    // Taken before ownership moves to Install. It must not be used after the Install(nullptr) at
    // the end of the test.
    MRecRecorder* mrec = recorder.get();
    MRecAdView::Install(std::move(recorder));
    auto* main = engine::GameObject::Create("MainController")->AddComponent<MainController>();
    main->SetEnabled(false);  // keeps its start-up chain out of this test
    // Set before the panel opens, since activation is where the choice between the ad and the MREC
    // is made.
    main->isRussia = true;

    NativeAdPanel* panel = MakePanel();
    // An ad is on hand, so the panel passes it over by choice and not for lack of one.
    Deliver();
    panel->gameObject()->SetActive(true);
    EXPECT_FALSE(Visible(panel->ContainerObj));
    // GetNativeAdData empties content, so a value still here means that the panel did not take the
    // ad.
    EXPECT_EQ(network->content.has_value(), true) << "the ad is left for others";
    panel->gameObject()->SetActive(false);
    EXPECT_EQ(mrec->calls, (std::vector<std::string>{"show", "hide"}));
    // The banner is hidden and brought back just as it is with a native ad.
    EXPECT_EQ(banners.hides, 1);
    EXPECT_EQ(banners.shows, 1);
    MRecAdView::Install(nullptr);
}
