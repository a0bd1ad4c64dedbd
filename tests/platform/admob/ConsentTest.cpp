/*
 * Walks the sandbox's consent flow from the info update through loading and showing the form to
 * the final status. A table runs the whole flow under different settings, and separate tests cover
 * closing the form by hand, a status that outlasts an update, and an answer kept across installs.
 * Time moves only through engine.Advance: the update and the form load take 0.5 s each and the
 * form stays up for 3 s, so the advances are chosen to land just before or after those points.
 */
#include "AdMobFixture.h"

#include "admob/SandboxConsent.h"

namespace admobtest {
namespace {

// The game's consent step: update, then load and show the form when it is
// required. What each setting leads to.
struct ConsentCase {
    const char* name;
    // Changes the live settings before the flow starts. It is a plain function pointer, so a
    // lambda used here cannot capture anything.
    void (*arrange)(ConsentSettings&);
    bool offline;
    // Empty means that the update succeeds. When a code is set the test stops after the update,
    // and the form fields and the final status below are not checked.
    std::optional<int> updateError;
    ConsentStatus afterUpdate;
    bool formShown;
    // The error passed to the dismissal callback. That callback also runs when no form is shown,
    // so a form that fails to load is reported here.
    std::optional<int> dismissError;
    ConsentStatus atEnd;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const ConsentCase& c, std::ostream* os) {
    *os << c.name;
}

void Defaults(ConsentSettings&) {}

const ConsentCase CONSENT_CASES[] = {
    {"form_obtains_consent", Defaults, false, std::nullopt, ConsentStatus::Required, true,
     std::nullopt, ConsentStatus::Obtained},
    {"not_required", [](ConsentSettings& s) { s.statusAfterUpdate = "not_required"; }, false,
     std::nullopt, ConsentStatus::NotRequired, false, std::nullopt, ConsentStatus::NotRequired},
    {"user_declines_in_form", [](ConsentSettings& s) { s.statusAfterForm = "required"; }, false,
     std::nullopt, ConsentStatus::Required, true, std::nullopt, ConsentStatus::Required},
    {"update_fails", [](ConsentSettings& s) { s.updateFails = true; }, false,
     FormErrorCode::INTERNAL_ERROR, ConsentStatus::Unknown, false, std::nullopt,
     ConsentStatus::Unknown},
    {"offline", Defaults, true, FormErrorCode::INTERNET_ERROR, ConsentStatus::Unknown, false,
     std::nullopt, ConsentStatus::Unknown},
    {"form_fails_to_load", [](ConsentSettings& s) { s.formLoadFails = true; }, false, std::nullopt,
     ConsentStatus::Required, false, FormErrorCode::INTERNAL_ERROR, ConsentStatus::Required},
    {"no_form_available", [](ConsentSettings& s) { s.formAvailable = false; }, false, std::nullopt,
     ConsentStatus::Required, false, FormErrorCode::INVALID_OPERATION, ConsentStatus::Required},
};

class ConsentFlow : public AdMobFixture, public ::testing::WithParamInterface<ConsentCase> {};

TEST_P(ConsentFlow, UpdateThenFormAsTheSettingsSay) {
    const ConsentCase& c = GetParam();
    // Has to come before the update request, so that the sandbox works with the settings of this
    // case.
    c.arrange(sdk->settings().consent);
    Device::SetInternetReachable(!c.offline);
    ConsentModule& consent = sdk->consent();
    bool updated = false;
    std::optional<FormError> updateError;
    consent.RequestConsentInfoUpdate(ConsentRequestParameters{false},
                                     [&](std::optional<FormError> error) {
                                         updated = true;
                                         updateError = error;
                                     });
    // Two steps of 0.3 s straddle the 0.5 s latency: at 0.3 s the callback must still be waiting,
    // at 0.6 s it must have run.
    engine.Advance(0.3f);
    EXPECT_FALSE(updated) << "the update is asynchronous";
    engine.Advance(0.3f);
    ASSERT_TRUE(updated);
    // Reduces the error to its code, with empty standing for success on both sides. The message
    // text is not compared.
    EXPECT_EQ(updateError ? std::optional<int>(updateError->code) : std::nullopt, c.updateError);
    EXPECT_EQ(consent.consentStatus(), c.afterUpdate);
    if (updateError) return;

    bool dismissed = false;
    std::optional<FormError> dismissError;
    consent.LoadAndShowConsentFormIfRequired([&](std::optional<FormError> error) {
        dismissed = true;
        dismissError = error;
    });
    // At 0.6 s the form load of 0.5 s is over and the form has been up for about 0.1 s, so it can
    // be seen showing. The further 3 s below bring the total to 3.6 s, past its end at 3.5 s.
    engine.Advance(0.6f);
    auto showing = sdk->Showing();
    EXPECT_EQ(showing.has_value(), c.formShown);
    if (showing) {
        EXPECT_EQ(showing->kind, "consent_form");
    }
    engine.Advance(3.0f);
    ASSERT_TRUE(dismissed);
    EXPECT_EQ(dismissError ? std::optional<int>(dismissError->code) : std::nullopt, c.dismissError);
    EXPECT_EQ(consent.consentStatus(), c.atEnd);
    // Ads may be requested only with consent obtained or not needed. A user who declines stays at
    // Required, so the answer is false even though the form was dismissed without an error.
    EXPECT_EQ(consent.CanRequestAds(),
              c.atEnd == ConsentStatus::Obtained || c.atEnd == ConsentStatus::NotRequired);
}

// The case names become part of the test names, where GoogleTest accepts only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(AdMob, ConsentFlow, ::testing::ValuesIn(CONSENT_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdMobFixture, ConsentFormClosesAtTheButtonAndShowsOnlyOnce) {
    // Without self-closing the 3 s view time no longer ends the form; only Close() does. The 30 s
    // wait below is ten times that view time.
    sdk->SetSelfClosing(false);
    ConsentModule& consent = sdk->consent();
    consent.RequestConsentInfoUpdate({}, nullptr);
    engine.Advance(0.6f);
    EXPECT_TRUE(consent.IsConsentFormAvailable());
    std::shared_ptr<ConsentForm> form;
    consent.LoadConsentForm(
        [&](std::shared_ptr<ConsentForm> loaded, std::optional<FormError>) { form = loaded; });
    engine.Advance(0.6f);
    ASSERT_TRUE(form);
    std::vector<std::optional<FormError>> dismissals;
    form->Show([&](std::optional<FormError> e) { dismissals.push_back(e); });
    engine.Advance(30.0f);
    EXPECT_TRUE(dismissals.empty()) << "a windowed form waits for the user";
    sdk->Close();
    engine.Advance(0.1f);
    ASSERT_EQ(dismissals.size(), 1u);
    EXPECT_FALSE(dismissals[0]);
    EXPECT_EQ(consent.consentStatus(), ConsentStatus::Obtained);

    // A form object is good for one show. The second attempt still calls the callback, this time
    // with an error, so a caller waiting for the dismissal is not left hanging.
    form->Show([&](std::optional<FormError> e) { dismissals.push_back(e); });
    engine.Advance(0.1f);
    ASSERT_EQ(dismissals.size(), 2u);
    ASSERT_TRUE(dismissals[1]);
    EXPECT_EQ(dismissals[1]->code, FormErrorCode::INVALID_OPERATION);
}

TEST_F(AdMobFixture, ObtainedConsentSticksUntilReset) {
    // Sets the status directly, without a form. Under these settings an update from Unknown leads
    // to Required, so staying at Obtained shows that the update does not overwrite an answer.
    sdk->sandboxConsent().SetStatus(ConsentStatus::Obtained);
    sdk->consent().RequestConsentInfoUpdate({}, nullptr);
    engine.Advance(0.6f);
    EXPECT_EQ(sdk->consent().consentStatus(), ConsentStatus::Obtained);
    // Reset clears the status and the form's availability together, and the next update starts
    // over and arrives at Required.
    sdk->consent().Reset();
    EXPECT_EQ(sdk->consent().consentStatus(), ConsentStatus::Unknown);
    EXPECT_FALSE(sdk->consent().IsConsentFormAvailable());
    sdk->consent().RequestConsentInfoUpdate({}, nullptr);
    engine.Advance(0.6f);
    EXPECT_EQ(sdk->consent().consentStatus(), ConsentStatus::Required);
}

TEST_F(AdMobFixture, TheAnswerOnTheFormIsKeptForTheNextLaunchUntilReset) {
    sdk->SetSelfClosing(false);
    sdk->consent().RequestConsentInfoUpdate({}, nullptr);
    engine.Advance(0.6f);
    // The callback is optional: the form is still shown and the answer kept without one.
    sdk->consent().LoadAndShowConsentFormIfRequired(nullptr);
    engine.Advance(0.6f);
    sdk->Close();
    engine.Advance(0.1f);
    ASSERT_EQ(sdk->consent().consentStatus(), ConsentStatus::Obtained);

    // A new sandbox from fresh settings replaces the old one, so Obtained can only come from what
    // was stored outside the instance. It is there before any update is requested.
    sdk = AdMob::InstallSandbox(TestSettings());  // the next launch
    EXPECT_EQ(sdk->consent().consentStatus(), ConsentStatus::Obtained);
    // Reset has to erase the stored answer as well as the current status, or the third install
    // would start at Obtained again.
    sdk->consent().Reset();
    sdk = AdMob::InstallSandbox(TestSettings());
    EXPECT_EQ(sdk->consent().consentStatus(), ConsentStatus::Unknown);
}

}  // namespace
}  // namespace admobtest
