// The consent step over the AdMob sandbox: the game stands still only while a
// form is really up, and always runs again when the step ends.
#include "AdsFixture.h"
#include "admob/SandboxConsent.h"
#include "runtime/GameObject.h"
#include "runtime/Time.h"
#include "services/consent/GDPRScript.h"

namespace {

using namespace engine::admob;

class ConsentStepTest : public AdsFixture {
protected:
    ~ConsentStepTest() override {
        engine::Time::SetTimeScale(1.0f);
        sandbox.reset();
    }

    struct Seen {
        bool paused = false;
        bool formShown = false;
    };

    // Runs the step for `seconds` of real time in small frames.
    Seen Run(const ConsentSettings& consent, float seconds) {
        AdMobSandboxSettings settings;
        settings.consent = consent;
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
    GDPRScript* script = nullptr;
};

ConsentSettings Consent(const char* initial, const char* afterUpdate, float latency, bool fails = false) {
    ConsentSettings c;
    c.initialStatus = initial;
    c.statusAfterUpdate = afterUpdate;
    c.latencySeconds = latency;
    c.updateFails = fails;
    c.formViewSeconds = 0.5f;
    return c;
}

}  // namespace

TEST_F(ConsentStepTest, TheGameStandsStillOnlyWhileTheFormIsUp) {
    struct Case {
        const char* label;
        ConsentSettings consent;
        bool paused, formShown;
    };
    const Case cases[] = {
        {"already obtained", Consent("obtained", "obtained", 0.3f), false, false},
        {"not required, answered within the pause delay", Consent("unknown", "not_required", 0.05f), false, false},
        {"required: the form holds the game", Consent("unknown", "required", 0.05f), true, true},
        {"a failed update lets the game go without a form", Consent("unknown", "required", 0.4f, true), true, false},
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
        engine::Destroy(script->gameObject());
        engine().Step(0.02f);
        sandbox->consent().Reset();  // the next case is a fresh install
        sandbox.reset();
    }
}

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
    go->SetActive(false);
    go->AddComponent<GDPRScript>()->isInitUMP = false;
    go->SetActive(true);
    engine().Advance(1.0f);
    EXPECT_EQ(sandbox->sandboxConsent().updateCount(), 0);
}
