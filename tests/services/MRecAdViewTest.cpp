// The MREC view over the MAX sandbox: the start-up controller's toggle shows
// and hides it, and only its own unit's notices reach the game.
#include "AdsFixture.h"
#include "applovin/SandboxAdView.h"
#include "runtime/GameObject.h"
#include "services/MainController.h"
#include "services/ads/MaxMRecAdView.h"

namespace {

using namespace engine::applovin;

// OTHER is a second unit of the same mrec format. It gives the sandbox something to report that
// the view under test has to ignore.
const std::string MREC = "max-mrec", OTHER = "max-mrec-other";

class MRecAdViewTest : public AdsFixture {
protected:
    MRecAdViewTest() {
        MaxSandboxSettings settings;
        for (const std::string& id : {MREC, OTHER}) {
            MaxUnitSettings unit;
            unit.id = id;
            unit.format = "mrec";
            // The 0.1 s latency is well inside the 0.5 s the tests advance, so a load has its
            // answer after one Advance.
            unit.latencySeconds = 0.1f;
            unit.click = true;
            settings.units.push_back(unit);
        }
        sandbox = AppLovin::InstallSandbox(settings);
        auto view = std::make_unique<MaxMRecAdView>();
        // Taken before the move below, because the unique_ptr is empty afterwards. The fixture
        // uses the view but does not own it.
        mrec = view.get();
        MRecAdView::Install(std::move(view));
        // The four handlers append to one vector, so the tests can check the order of the notices
        // as well as their number.
        mrec->OnLoaded.Subscribe([this] { heard.push_back("loaded"); });
        mrec->OnLoadFailed.Subscribe(
            [this](const std::string& code) { heard.push_back("failed " + code); });
        mrec->OnClicked.Subscribe([this] { heard.push_back("clicked"); });
        mrec->OnRevenuePaid.Subscribe([this] { heard.push_back("paid"); });
    }
    // The body runs before the members are destroyed, so the view whose handlers capture this is
    // uninstalled while heard still exists.
    ~MRecAdViewTest() override {
        MRecAdView::Install(nullptr);
        sandbox.reset();
    }

    std::shared_ptr<SandboxMax> sandbox;
    MaxMRecAdView* mrec = nullptr;
    std::vector<std::string> heard;
};

}  // namespace

TEST_F(MRecAdViewTest, TheToggleShowsAndHidesTheBottomCentreView) {
    auto* main = engine::GameObject::Create("MainController")->AddComponent<MainController>();
    main->SetEnabled(false);  // keeps its start-up chain out of this test
    MRecAdView::Get().Create(MREC);
    engine().Advance(0.5f);
    const SandboxAdView* view = sandbox->FindAdView(MREC);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->format(), MaxAdFormat::MRec);
    EXPECT_EQ(view->position(), AdViewPosition::BottomCenter);
    EXPECT_FALSE(view->visible());
    // Three toggles from the hidden start: show, hide, then show again, which proves that a hidden
    // view can come back. The controller's flag and the sandbox's view must agree after every
    // toggle.
    for (bool expected : {true, false, true}) {
        main->ToggleMRecVisibility();
        EXPECT_EQ(main->isMRecShowing, expected);
        EXPECT_EQ(view->visible(), expected);
    }
}

TEST_F(MRecAdViewTest, OnlyTheViewsOwnUnitIsHeard) {
    struct Case {
        const char* label;
        int errorCode;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"a filled view is paid and clicked once shown",
         MaxUnitSettings::NO_FORCED_ERROR,
         {"loaded", "paid", "clicked"}},
        {"a failed load names its code",
         MaxErrorCode::NO_FILL,
         {std::string("failed ") + MaxErrorCodeName(MaxErrorCode::NO_FILL)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        heard.clear();
        // Set before either view is created, so this case's load sees it. OTHER keeps its own
        // setting, so the second case pairs a failing MREC with another unit that was not told to
        // fail.
        sandbox->settings().FindUnit(MREC)->errorCode = c.errorCode;
        // Created and later shown straight through the sandbox while the view is subscribed. A
        // notice let through from this unit would add an extra entry to heard.
        sandbox->CreateAdView(MaxAdFormat::MRec, OTHER, AdViewPosition::TopCenter);
        mrec->Create(MREC);
        engine().Advance(0.5f);
        sandbox->ShowAdView(MaxAdFormat::MRec, OTHER);
        // Also called after the failed load, where the expected list shows that it adds no paid or
        // clicked notice.
        mrec->Show();
        engine().Advance(0.5f);
        EXPECT_EQ(heard, c.expected);
        mrec->Hide();
        sandbox->DestroyAdView(MaxAdFormat::MRec, OTHER);
    }
}

TEST_F(MRecAdViewTest, ShowingBeforeCreateMakesNoView) {
    mrec->Show();
    mrec->Hide();
    // Gives a late load or notice time to turn up before the checks for nothing.
    engine().Advance(0.5f);
    EXPECT_TRUE(sandbox->adViews().empty());
    EXPECT_TRUE(heard.empty());
}
