/*
 * Checks how a CachePopup holder gets its popup when it is switched on and what is left when it
 * closes. A test registers a counting prefab under a Popups/ path, builds an inactive holder with
 * the matching file name, then activates the holder, which loads the popup as its child and opens
 * it. OnHide starts the close, and engine.Advance gives the animation time to finish before the
 * results are read. The cases cover reuse, the tablet variant, a missing resource, a ready-made
 * popup, a popup that destroys itself and one without an animator.
 */
#include <gtest/gtest.h>

#include <string>

#include "PopupTestFixture.h"
#include "core/popups/CachePopup.h"
#include "log/Debug.h"
#include "resources/Resources.h"

using engine::Ref;

namespace {

// Prefabs live for the whole test program, so each test registers its own
// names and counts its own builds.
struct TestPrefab {
    std::string name;
    int builds = 0;
    int ownCloses = 0;  // the popup's own onCompleted(false), set when built
    bool destroyOnHide = false;
    bool withAnimator = true;

    // The stored builder captures this, so the struct has to stay at the same address for as long
    // as a test can load the path. Counting inside the builder means builds grows only when an
    // object is really made, not when a cached popup is shown again.
    void Register(const std::string& path) {
        engine::Resources::RegisterPrefab(path, [this](engine::GameObject* parent) {
            ++builds;
            if (!withAnimator) {
                engine::RectTransform* rt = engine::RectTransform::Create(name, parent);
                // Handed over inactive, so it becomes visible only if the holder switches it on,
                // which the test without an animator checks.
                rt->gameObject()->SetActive(false);
                return rt->gameObject();
            }
            PopupLayout::Parts parts = PopupLayout::Build(parent, name, name);
            parts.animator->destroyOnHide = destroyOnHide;
            parts.animator->onCompleted = [this](bool isShow) { ownCloses += isShow ? 0 : 1; };
            return parts.root;
        });
    }
};

}  // namespace

class PopupCacheTest : public PopupTest {
protected:
    // The object is inactive before the component is added, so nothing loads until the test
    // activates it. That leaves room to set checkTablet or cache first.
    CachePopup* MakeHolder(const std::string& fileName) {
        engine::RectTransform* rt = engine::RectTransform::Create("Holder", Canvas()->gameObject());
        rt->Stretch();
        rt->gameObject()->SetActive(false);
        auto* holder = rt->gameObject()->AddComponent<CachePopup>();
        holder->popupFileName = fileName;
        return holder;
    }
};

TEST_F(PopupCacheTest, LoadsOnceOpensOnEveryActivationAndSwitchesOffWithTheClose) {
    TestPrefab prefab{"PopupCacheOnce"};
    prefab.Register("Popups/PopupCacheOnce");
    CachePopup* holder = MakeHolder("PopupCacheOnce");
    EXPECT_EQ(holder->GetPrefabName(), "Popups/PopupCacheOnce");

    holder->gameObject()->SetActive(true);
    ASSERT_TRUE(holder->objCache);
    EXPECT_EQ(holder->objCache->parent(), holder->gameObject());
    EXPECT_TRUE(holder->objCache->activeSelf());
    ASSERT_TRUE(holder->popupAnimation);
    EXPECT_EQ(holder->GetOriginComponent<AnimationPopup>(), holder->popupAnimation.get());
    EXPECT_EQ(AnimationPopup::countOpenPopup(), 1);

    engine::GameObject* first = holder->objCache.get();
    engine.Advance(0.3f);
    holder->OnHide();
    engine.Advance(0.3f);
    // The holder switches itself off along with the popup, so the next SetActive(true) is a real
    // activation. It reopens the same object, and builds stays at 1.
    EXPECT_FALSE(holder->gameObject()->activeSelf());
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(AnimationPopup::countOpenPopup(), 0);
    EXPECT_EQ(prefab.ownCloses, 1);  // the popup's own listener runs beside the holder's

    holder->gameObject()->SetActive(true);
    EXPECT_EQ(holder->objCache.get(), first);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(prefab.builds, 1);
}

// Which resource a holder loads, by the device it runs on.
struct TabletCase {
    const char* device;
    int width, height;
    float dpi;
    bool checkTablet;
    const char* expected;
};

class PopupCacheTabletTest : public PopupCacheTest,
                             public ::testing::WithParamInterface<TabletCase> {};

TEST_P(PopupCacheTabletTest, PicksTheLayoutForTheDevice) {
    const TabletCase& c = GetParam();
    // This is a reference to shared state, so the writes below must come before GetPrefabName
    // picks a path. The fixture puts the saved state back in its destructor.
    engine::DeviceState& device = engine::Device::State();
    device.screenWidth = c.width;
    device.screenHeight = c.height;
    device.dpi = c.dpi;
    // Both layouts are registered under different object names, so a wrong choice shows up as the
    // wrong name and not as an empty holder.
    TestPrefab phone{"PhoneLayout"}, tablet{"TabletLayout"};
    phone.Register("Popups/PopupCacheDevice");
    tablet.Register("Popups/tablet_PopupCacheDevice");

    CachePopup* holder = MakeHolder("PopupCacheDevice");
    holder->checkTablet = c.checkTablet;
    EXPECT_EQ(holder->GetPrefabName(), c.expected);
    holder->gameObject()->SetActive(true);
    ASSERT_TRUE(holder->objCache);
    bool tabletPath = std::string(c.expected).find("tablet_") != std::string::npos;
    EXPECT_EQ(holder->objCache->name(), tabletPath ? "TabletLayout" : "PhoneLayout");
}

// The tablet measures about 9.7 inches corner to corner: the diagonal of 1536 by 2048 is 2560
// pixels, and 2560 / 264 is 9.7. The phone gives about 2203 / 403, or 5.5. A density of 0 allows
// no size to be worked out, and the phone path is expected.
INSTANTIATE_TEST_SUITE_P(
    Devices, PopupCacheTabletTest,
    ::testing::Values(
        TabletCase{"Phone", 1080, 1920, 403.0f, true, "Popups/PopupCacheDevice"},
        TabletCase{"Tablet", 1536, 2048, 264.0f, true, "Popups/tablet_PopupCacheDevice"},
        TabletCase{"TabletNotAsked", 1536, 2048, 264.0f, false, "Popups/PopupCacheDevice"},
        // Large but more than twice as tall as wide: a phone.
        TabletCase{"TallScreen", 1440, 3200, 200.0f, true, "Popups/PopupCacheDevice"},
        // 4:3 but only 6.25 inches across.
        TabletCase{"SmallSquarish", 600, 800, 160.0f, true, "Popups/PopupCacheDevice"},
        TabletCase{"NoDensity", 1536, 2048, 0.0f, true, "Popups/PopupCacheDevice"}),
    [](const ::testing::TestParamInfo<TabletCase>& info) {
        // The device name becomes the suffix of the test name, so it must be unique and free of
        // spaces.
        return std::string(info.param.device);
    });

TEST_F(PopupCacheTest, AMissingResourceLeavesTheHolderEmpty) {
    engine::LogCapture log;
    CachePopup* holder = MakeHolder("PopupCacheNeverRegistered");
    holder->gameObject()->SetActive(true);
    EXPECT_FALSE(holder->objCache);
    EXPECT_FALSE(holder->popupAnimation);
    EXPECT_EQ(holder->GetOriginComponent<AnimationPopup>(), nullptr);
    EXPECT_FALSE(holder->gameObject()->activeSelf());
    EXPECT_EQ(AnimationPopup::countOpenPopup(), 0);
    EXPECT_TRUE(log.Contains("Popups/PopupCacheNeverRegistered"));
    // Closing a holder that never got a popup must leave it usable, as the retry below shows.
    holder->OnHide();
    engine.Advance(0.2f);

    // Switched off again, so a later opening tries once more.
    TestPrefab prefab{"PopupCacheNeverRegistered"};
    prefab.Register("Popups/PopupCacheNeverRegistered");
    holder->gameObject()->SetActive(true);
    EXPECT_TRUE(holder->objCache);
    EXPECT_EQ(AnimationPopup::countOpenPopup(), 1);
}

TEST_F(PopupCacheTest, AGivenCacheObjectIsUsedInsteadOfLoading) {
    PopupLayout::Parts existing = PopupLayout::Build(nullptr, "PopupAlreadyThere", "Here");
    // No prefab is registered under this name, so the popup can only come from the cache field.
    CachePopup* holder = MakeHolder("PopupCacheNotNeeded");
    existing.root->SetParent(holder->gameObject());
    holder->cache = existing.root;
    holder->gameObject()->SetActive(true);
    EXPECT_EQ(holder->objCache.get(), existing.root);
    EXPECT_EQ(holder->popupAnimation.get(), existing.animator);
    EXPECT_TRUE(existing.root->activeInHierarchy());
}

// With destroyOnHide the closed popup is gone, so objCache reads as empty and the next activation
// has to build again: builds goes from 1 to 2.
TEST_F(PopupCacheTest, APopupThatDestroysItselfIsMadeAgain) {
    TestPrefab prefab{"PopupCacheOneShot"};
    prefab.destroyOnHide = true;
    prefab.Register("Popups/PopupCacheOneShot");
    CachePopup* holder = MakeHolder("PopupCacheOneShot");
    holder->gameObject()->SetActive(true);
    engine.Advance(0.3f);
    holder->OnHide();
    engine.Advance(0.3f);
    EXPECT_FALSE(holder->objCache);
    EXPECT_FALSE(holder->gameObject()->activeSelf());

    holder->gameObject()->SetActive(true);
    ASSERT_TRUE(holder->objCache);
    EXPECT_TRUE(holder->objCache->activeSelf());
    EXPECT_EQ(prefab.builds, 2);
}

TEST_F(PopupCacheTest, APopupWithoutAnimatorClosesWithItsHolder) {
    TestPrefab prefab{"PopupCachePlain"};
    prefab.withAnimator = false;
    prefab.Register("Popups/PopupCachePlain");
    CachePopup* holder = MakeHolder("PopupCachePlain");
    holder->gameObject()->SetActive(true);
    ASSERT_TRUE(holder->objCache);
    EXPECT_TRUE(holder->objCache->activeInHierarchy());
    // No time is advanced after this call: there is no closing animation to wait for, so the
    // holder must be inactive as soon as it returns.
    holder->OnHide();
    EXPECT_FALSE(holder->gameObject()->activeSelf());
}
