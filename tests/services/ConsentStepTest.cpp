// The consent step over the AdMob sandbox: the game stands still only while a
// form is really up, and always runs again when the step ends.
#include "AdsFixture.h"
#include "admob/SandboxConsent.h"
#include "runtime/GameObject.h"
#include "runtime/Time.h"
#include "services/consent/GDPRScript.h"
#include "storage/PlayerPrefs.h"

namespace {

using namespace engine::admob;

class ConsentStepTest : public AdsFixture {
protected:
    // The time scale is global, so a test that ends while the game is held would freeze the tests
    // after it.
    ~ConsentStepTest() override {
        engine::Time::SetTimeScale(1.0f);
        sandbox.reset();
    }

    // Both flags stay set once they have been true in any frame, so a short pause or form is not
    // missed by looking only at the end.
    struct Seen {
        bool paused = false;
        bool formShown = false;
    };

    // Runs the step for `seconds` of real time in small frames.
    Seen Run(const ConsentSettings& consent, float seconds) {
        AdMobSandboxSettings settings;
        settings.consent = consent;
        // Installed before the component is added, so that the step finds this sandbox and its
        // consent settings when it starts.
        sandbox = AdMob::InstallSandbox(settings);
        script = engine::GameObject::Create("GDPR")->AddComponent<GDPRScript>();
        Seen seen;
        for (float t = 0.0f; t < seconds; t += 0.02f) {
            engine().Step(0.02f);
            seen.paused = seen.paused || engine::Time::timeScale() == 0.0f;
            seen.formShown = seen.formShown || sandbox->sandboxConsent().IsFormShowing();
        }
        return seen;
    }

    std::shared_ptr<SandboxAdMob> sandbox;
    // Points at the component on the GDPR object, which the engine owns. Do not read it once that
    // object has been destroyed.
    GDPRScript* script = nullptr;
};

// The latency counts twice on the way to a form, once for the update and once for the form's load.
// The form then stays up for 0.5 s unless the test changes that.
ConsentSettings Consent(const char* initial, const char* afterUpdate, float latency,
                        bool fails = false) {
    ConsentSettings c;
    c.initialStatus = initial;
    c.statusAfterUpdate = afterUpdate;
    c.latencySeconds = latency;
    c.updateFails = fails;
    c.formViewSeconds = 0.5f;
    return c;
}

}  // namespace

// Each case runs for 3 s, long enough for the step to end, and then checks that nothing is left
// paused or waiting to pause. The failed update shows that a slow wait alone can hold the game:
// its 0.4 s outlasts the pause delay, so the game pauses although no form appears. The 0.05 s
// answer comes before that delay and causes no pause.
TEST_F(ConsentStepTest, TheGameStandsStillOnlyWhileTheFormIsUp) {
    struct Case {
        const char* label;
        ConsentSettings consent;
        bool paused, formShown;
    };
    const Case cases[] = {
        {"already obtained", Consent("obtained", "obtained", 0.3f), false, false},
        {"not required, answered within the pause delay", Consent("unknown", "not_required", 0.05f),
         false, false},
        {"required: the form holds the game", Consent("unknown", "required", 0.05f), true, true},
        {"a failed update lets the game go without a form",
         Consent("unknown", "required", 0.4f, true), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Seen seen = Run(c.consent, 3.0f);
        EXPECT_EQ(seen.paused, c.paused);
        EXPECT_EQ(seen.formShown, c.formShown);
        EXPECT_FALSE(script->pausePending());
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        ASSERT_TRUE(sandbox->sandboxConsent().lastParameters().has_value());
        EXPECT_FALSE(sandbox->sandboxConsent().lastParameters()->tagForUnderAgeOfConsent);
        // The step is destroyed and one frame is run before the consent is reset and the sandbox
        // dropped, so the old step is gone when the next case begins.
        engine::Destroy(script->gameObject());
        engine().Step(0.02f);
        sandbox->consent().Reset();  // the next case is a fresh install
        sandbox.reset();
    }
}

// The form is due at 0.05 + 0.05 = 0.1 s and closes at about 0.6 s, so the run of 0.5 s ends while
// it still holds the game. Destroying the object at that point must restore the time scale, since
// no answer will do it any more.
TEST_F(ConsentStepTest, DestroyingTheStepWhileTheGameStandsStillLetsItGo) {
    Seen seen = Run(Consent("unknown", "required", 0.05f), 0.5f);
    ASSERT_TRUE(seen.paused);
    engine::Destroy(script->gameObject());
    engine().Step(0.02f);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(ConsentStepTest, WithoutInitUmpNothingIsAsked) {
    AdMobSandboxSettings settings;
    sandbox = AdMob::InstallSandbox(settings);
    auto* go = engine::GameObject::Create("GDPR");
    // The object is inactive while the component is added, so the flag can be cleared before the
    // step starts. Added to an active object, the step could begin with its default.
    go->SetActive(false);
    go->AddComponent<GDPRScript>()->isInitUMP = false;
    go->SetActive(true);
    engine().Advance(1.0f);
    EXPECT_EQ(sandbox->sandboxConsent().updateCount(), 0);
}

namespace {

// The step with the ad manager over fake networks: what the networks are
// told before and after the player's answer, and what is shown meanwhile.
class ConsentAndAdsTest : public ConsentStepTest,
                          public ::testing::WithParamInterface<const char*> {
protected:
    // The step is created before the ad manager, so the manager starts while the consent is still
    // open. A timeout of 0 keeps the component's own value. The fakes become ready only after the
    // start, so nothing but the consent rules can hold an ad back afterwards.
    Advertisements* StartStepAndAds(const ConsentSettings& consent, float timeoutSeconds = 0.0f) {
        AdMobSandboxSettings settings;
        settings.consent = consent;
        sandbox = AdMob::InstallSandbox(settings);
        script = engine::GameObject::Create("GDPR")->AddComponent<GDPRScript>();
        if (timeoutSeconds > 0.0f) script->timeoutSeconds = timeoutSeconds;
        auto adSettings = TwoFakes();
        adSettings->IntervalInterstitialFromStart = 0;
        Advertisements* ads = StartWithFakes(adSettings);
        for (auto& [who, fake] : fakes) fake->appOpenReady = fake->interstitialReady = true;
        return ads;
    }
    void Step(float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.02f) engine().Step(0.02f);
    }
    // Looks only at the last update each network received, since earlier ones may carry another
    // value. A failed ASSERT here leaves this helper but not the calling test.
    void ExpectNetworksTold(UserConsent consent) {
        for (const auto& [who, fake] : fakes) {
            ASSERT_FALSE(fake->consentUpdates.empty()) << ToString(who);
            EXPECT_EQ(fake->consentUpdates.back().first, consent) << ToString(who);
        }
    }
};

}  // namespace

// The form is due at 0.2 + 0.2 = 0.4 s and stays for 1 s, until 1.4 s. The first check at 0.6 s
// therefore finds it up, and the second at 1.6 s finds it gone. Before that, each network must
// have been started with Deny, whatever the player answers later.
TEST_P(ConsentAndAdsTest, UntilTheAnswerAdsAreNonPersonalisedAndNoneIsShownOverTheForm) {
    const std::string answer = GetParam();
    ConsentSettings consent = Consent("unknown", "required", 0.2f);
    consent.answer = answer;
    consent.formViewSeconds = 1.0f;
    Advertisements* ads = StartStepAndAds(consent);
    for (const auto& [who, fake] : fakes) {
        EXPECT_EQ(fake->startConsent->first, UserConsent::Deny)
            << "asked personalised before the answer";
    }
    Step(0.6f);
    ASSERT_TRUE(sandbox->sandboxConsent().IsFormShowing());
    EXPECT_TRUE(ads->IsConsentFormShowing());
    // An interstitial refused because of the form still runs its close action at once, as with any
    // other refusal.
    int closed = 0;
    ads->ShowAppOpenAd("resume");
    ads->ShowInterstitial("level_completed", [&] { ++closed; });
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(ads->IsShowingFullScreenAd());
    EXPECT_EQ(admob().appOpenShows + admob().interstitialShows, 0);

    Step(1.0f);
    ASSERT_FALSE(sandbox->sandboxConsent().IsFormShowing());
    const UserConsent expected = answer == "accept" ? UserConsent::Accept : UserConsent::Deny;
    EXPECT_FALSE(ads->IsConsentPending());
    EXPECT_EQ(ads->GetUserConsent(), expected);
    ExpectNetworksTold(expected);
    // The same request that was refused under the form now shows, so it was the form that blocked
    // it.
    ads->ShowAppOpenAd("resume");
    EXPECT_TRUE(ads->IsShowingFullScreenAd());
}

INSTANTIATE_TEST_SUITE_P(EitherAnswer, ConsentAndAdsTest, ::testing::Values("accept", "deny"),
                         [](const auto& info) { return std::string(info.param); });

// The latency is so long that the update never answers. The game is held at 1 s and free again at
// 2.5 s, past the 2 s timeout. As the game's clock stands still during the hold, the timeout has
// to run on unscaled time.
TEST_F(ConsentAndAdsTest, AnAnswerThatNeverComesHoldsTheGameOnlyUntilTheTimeout) {
    ConsentSettings consent = Consent("unknown", "required", 1e9f);
    Advertisements* ads = StartStepAndAds(consent, /*timeoutSeconds=*/2.0f);
    Step(1.0f);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    Step(1.5f);
    EXPECT_TRUE(script->timedOut());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(ads->IsConsentPending()) << "no answer: still non-personalised";
    EXPECT_EQ(ads->AdapterUserConsent(), UserConsent::Deny);
    // Checks that game time really moves again, not only that the scale reads 1.
    const float before = engine::Time::time();
    Step(1.0f);
    EXPECT_GT(engine::Time::time(), before + 0.9f);
}

TEST_F(ConsentAndAdsTest, AnAnswerAfterTheTimeoutIsAppliedThen) {
    ConsentSettings consent =
        Consent("unknown", "required", 3.0f);  // the update answers after the timeout
    consent.formViewSeconds = 1.0f;
    Advertisements* ads = StartStepAndAds(consent, /*timeoutSeconds=*/2.0f);
    Step(2.5f);
    ASSERT_TRUE(script->timedOut());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(ads->IsConsentPending());
    Step(4.0f);  // the update, then the form's load, 3 s each
    EXPECT_TRUE(sandbox->sandboxConsent().IsFormShowing());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "the game is not frozen again";
    Step(3.0f);
    EXPECT_FALSE(sandbox->sandboxConsent().IsFormShowing());
    EXPECT_FALSE(ads->IsConsentPending());
    EXPECT_EQ(ads->GetUserConsent(), UserConsent::Accept);
    ExpectNetworksTold(UserConsent::Accept);
}
