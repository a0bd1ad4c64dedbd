/*
 * Taps each home-screen button and checks which popup holder becomes active, or that the paint
 * button asks for a scene instead. The fixture builds a canvas with the nine buttons, wires them
 * into MainButtonBridge and replaces its scene loading with a recorder. Each case then compares
 * all listed holders with the one it expects and, for the wardrobe and gallery, reads what the
 * fake popup was told.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "PopupTestFixture.h"
#include "core/GameScenes.h"
#include "core/UserData.h"
#include "core/popups/MainButtonBridge.h"
#include "ui/Button.h"
#include "ui/Image.h"

// The home screen's buttons, each tapped as a player would: the right popup
// opens (and only it), or the paint pages load behind the loading bar.
struct HomeButtonCase {
    std::string button;
    // A pointer to member, because the bridge object does not exist yet when the parameter list is
    // built.
    engine::Ref<CachePopup> MainPopupBridge::*opens;  // null: no popup
};

class MainButtonBridgeTest : public BridgeTest,
                             public ::testing::WithParamInterface<HomeButtonCase> {
protected:
    // The button members must be filled before the first frame is stepped, because Start connects
    // whatever they hold at that moment.
    MainButtonBridgeTest() {
        UseFakes();
        engine::RectTransform* home = engine::RectTransform::Create("HomeCanvas");
        home->gameObject()->AddComponent<engine::Canvas>();
        buttons = home->gameObject()->AddComponent<MainButtonBridge>();
        std::pair<const char*, engine::Ref<engine::Button> MainButtonBridge::*> all[] = {
            {"ButtonWardrobe", &MainButtonBridge::buttonWardrobe},
            {"ButtonHalloween", &MainButtonBridge::buttonHalloween},
            {"ButtonQuest", &MainButtonBridge::buttonQuest},
            {"ButtonGallery", &MainButtonBridge::buttonGallery},
            {"ButtonDaily", &MainButtonBridge::buttonDaily},
            {"ButtonStore", &MainButtonBridge::buttonStore},
            {"ButtonSpin", &MainButtonBridge::buttonSpin},
            {"ButtonFreeGift", &MainButtonBridge::buttonFreeGift},
            {"ButtonPaint", &MainButtonBridge::buttonPaint},
        };
        // Buttons are 120 high and placed 180 apart, which leaves a gap of 60, so a tap at one
        // button's centre cannot land on its neighbour.
        float y = 800.0f;
        for (auto [name, member] : all) {
            engine::RectTransform* rt = engine::RectTransform::Create(name, home->gameObject());
            rt->SetSizeDelta({200.0f, 120.0f});
            rt->SetAnchoredPosition({0.0f, y});
            y -= 180.0f;
            rt->gameObject()->AddComponent<engine::Image>();
            buttons->*member = rt->gameObject()->AddComponent<engine::Button>();
        }
        // Records the request instead of loading, so the test stays in its own scene and can check
        // both the scene and the duration.
        buttons->loadToScene = [this](int scene, float duration) {
            loads.push_back({scene, duration});
        };
        engine.StepFrames(1);  // Start connects the buttons
    }

    MainButtonBridge* buttons = nullptr;
    std::vector<std::pair<int, float>> loads;
};

TEST_P(MainButtonBridgeTest, TapOpensTheRightPopup) {
    const HomeButtonCase& c = GetParam();
    // Set before the tap because the gallery's opener takes its reload choice from this flag; the
    // gallery case below expects true.
    UserData::hasNewImageData(true);
    Tap(c.button);
    using B = MainPopupBridge;
    for (auto holder :
         {&B::popupCacheWardrobe, &B::popupCacheStore, &B::popupCacheDaily, &B::popupCacheSpin,
          &B::popupCacheGallery, &B::popupCacheQuest, &B::popupPreviewPhoto,
          &B::popupCacheScreenshotFz, &B::popupCachePhotoPermission, &B::popupCacheFreeGift,
          &B::popupCacheMoreCoin}) {
        // Checks the closed holders as well as the open one. For the paint button opens is null
        // and equals none of the listed members, so every holder has to be inactive.
        EXPECT_EQ((bridge->*holder)->gameObject()->activeSelf(), holder == c.opens)
            << (bridge->*holder)->gameObject()->name();
    }
    if (c.opens) {
        ASSERT_TRUE((bridge->*c.opens)->objCache);
        EXPECT_TRUE((bridge->*c.opens)->objCache->activeInHierarchy());
        EXPECT_TRUE(loads.empty());
    } else {
        EXPECT_EQ(loads, (std::vector<std::pair<int, float>>{{GameScenes::MODEL_SCENE, 1.0f}}));
    }

    // The gallery is told to load 0.5 s after its 0.15 s opening, at about 0.65 s, so 0.7 s is
    // just enough.
    engine.Advance(0.7f);
    if (c.button == "ButtonWardrobe" || c.button == "ButtonHalloween") {
        FakeWardrobe* wardrobe = FakeIn<FakeWardrobe>(bridge->popupCacheWardrobe);
        ASSERT_NE(wardrobe, nullptr);
        // Wardrobe and Halloween share one holder, so only this flag tells them apart. Comparing
        // the whole vector also proves that the popup was told exactly once.
        EXPECT_EQ(wardrobe->halloween, std::vector<bool>{c.button == "ButtonHalloween"});
    }
    if (c.button == "ButtonGallery") {
        // The gallery reloads everything when a new photo was saved.
        FakeGallery* gallery = FakeIn<FakeGallery>(bridge->popupCacheGallery);
        ASSERT_NE(gallery, nullptr);
        EXPECT_EQ(gallery->shown, std::vector<bool>{true});
    }
}

using B = MainPopupBridge;
// The button's name doubles as the test's name, so it must be unique and hold only letters, digits
// or underscores, as googletest requires.
INSTANTIATE_TEST_SUITE_P(
    HomeButtons, MainButtonBridgeTest,
    ::testing::Values(HomeButtonCase{"ButtonWardrobe", &B::popupCacheWardrobe},
                      HomeButtonCase{"ButtonHalloween", &B::popupCacheWardrobe},
                      HomeButtonCase{"ButtonQuest", &B::popupCacheQuest},
                      HomeButtonCase{"ButtonGallery", &B::popupCacheGallery},
                      HomeButtonCase{"ButtonDaily", &B::popupCacheDaily},
                      HomeButtonCase{"ButtonStore", &B::popupCacheStore},
                      HomeButtonCase{"ButtonSpin", &B::popupCacheSpin},
                      HomeButtonCase{"ButtonFreeGift", &B::popupCacheFreeGift},
                      HomeButtonCase{"ButtonPaint", nullptr}),
    [](const ::testing::TestParamInfo<HomeButtonCase>& info) { return info.param.button; });
