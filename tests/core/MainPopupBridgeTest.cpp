/*
 * Checks the bridge that opens the game-wide popups, first with placeholder popups and then with
 * fakes that record what they are told. The parameterised test runs each opener through open,
 * close by button and open again. The single tests cover the tablet layout, the callbacks that
 * reach the gallery and wardrobe, the screenshot picture, the save-photo question, and the
 * bridge's life as a single instance. Time moves only when a test advances the engine, so the
 * waits decide which callbacks have already come.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "PopupTestFixture.h"
#include "core/GameManagerData.h"
#include "core/popups/MainPopupBridge.h"
#include "core/popups/PlaceholderPopup.h"
#include "core/popups/PopupPrefabs.h"
#include "ui/Text.h"

// Every way of opening a game-wide popup, none of whose screens exists in
// this program: each opens a real popup saying what it will be, and its
// close button takes it away again.
struct OpenerCase {
    std::string name;
    std::function<void(MainPopupBridge&)> open;
    // The holder that must become active; several openers may share one, as the three wardrobe
    // openers do.
    engine::Ref<CachePopup> MainPopupBridge::*holder;
    std::string popup;
    // The first part of the placeholder's message, which is not always the popup's name:
    // PopupDaily shows "Daily reward".
    std::string title;
};

class MainPopupBridgeOpenerTest : public BridgeTest,
                                  public ::testing::WithParamInterface<OpenerCase> {};

// Opens through the case's function, then looks at the holder, the popup object it caches and the
// placeholder component inside, in that order, since each is reached through the one before.
TEST_P(MainPopupBridgeOpenerTest, OpensAPlaceholderPopupThatCloses) {
    const OpenerCase& c = GetParam();
    GetParam().open(*bridge);
    CachePopup* holder = (bridge->*c.holder).get();
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(holder->gameObject()->activeSelf());
    ASSERT_TRUE(holder->objCache);
    EXPECT_EQ(holder->objCache->name(), c.popup);
    EXPECT_TRUE(holder->objCache->activeInHierarchy());
    // Exactly one popup is counted, so the opener brought up nothing else beside its own.
    EXPECT_EQ(AnimationPopup::countOpenPopup(), 1);
    auto* placeholder = holder->GetOriginComponent<PlaceholderPopup>();
    ASSERT_NE(placeholder, nullptr);
    ASSERT_TRUE(placeholder->messageText);
    EXPECT_EQ(placeholder->messageText->text, c.title + " \u2014 coming soon");

    // Lets the 0.15 s opening finish before the tap, because a close asked for during the opening
    // would wait for its end.
    engine.Advance(0.3f);
    Tap("ButtonClose");
    engine.Advance(0.3f);
    // The holder is switched off together with its popup, not only the popup inside it.
    EXPECT_FALSE(holder->gameObject()->activeSelf());
    EXPECT_EQ(AnimationPopup::countOpenPopup(), 0);

    // And again, from the same cached popup.
    GetParam().open(*bridge);
    EXPECT_TRUE(holder->objCache->activeInHierarchy());
}

using B = MainPopupBridge;
// The openers with arguments are wrapped in lambdas so that all fit one signature. OnScreenshotFz
// gets a null picture here, which the placeholder has no use for.
INSTANTIATE_TEST_SUITE_P(
    Openers, MainPopupBridgeOpenerTest,
    ::testing::Values(OpenerCase{"ShowGallery", [](B& b) { b.ShowGallery(true); },
                                 &B::popupCacheGallery, "PopupGallery", "Gallery"},
                      OpenerCase{"DisplayWardrobe", [](B& b) { b.DisplayWardrobe(false); },
                                 &B::popupCacheWardrobe, "PopupWardrobe", "Wardrobe"},
                      OpenerCase{"OnShowWardrobe", [](B& b) { b.OnShowWardrobe(); },
                                 &B::popupCacheWardrobe, "PopupWardrobe", "Wardrobe"},
                      OpenerCase{"OnShowHalloween", [](B& b) { b.OnShowHalloween(); },
                                 &B::popupCacheWardrobe, "PopupWardrobe", "Wardrobe"},
                      OpenerCase{"ShowStore", [](B& b) { b.ShowStore(); }, &B::popupCacheStore,
                                 "PopupStore", "Store"},
                      OpenerCase{"ShowDaily", [](B& b) { b.ShowDaily(); }, &B::popupCacheDaily,
                                 "PopupDaily", "Daily reward"},
                      OpenerCase{"ShowSpin", [](B& b) { b.ShowSpin(); }, &B::popupCacheSpin,
                                 "PopupSpin", "Daily spin"},
                      OpenerCase{"ShowQuest", [](B& b) { b.ShowQuest(); }, &B::popupCacheQuest,
                                 "PopupQuest", "Daily tasks"},
                      OpenerCase{"ShowPreviewPhoto", [](B& b) { b.ShowPreviewPhoto(); },
                                 &B::popupPreviewPhoto, "PopupPreviewPhoto", "Photo preview"},
                      OpenerCase{"OnScreenshotFz", [](B& b) { b.OnScreenshotFz(nullptr); },
                                 &B::popupCacheScreenshotFz, "PopupScreenshotFz", "Screenshot"},
                      OpenerCase{"ShowPhotoPermission", [](B& b) { b.ShowPhotoPermission(); },
                                 &B::popupCachePhotoPermission, "PopupPhotoPermission",
                                 "Photo access"},
                      OpenerCase{"ShowFreeGift", [](B& b) { b.ShowFreeGift(); },
                                 &B::popupCacheFreeGift, "PopupFreeGift", "Free gift"},
                      OpenerCase{"ShowMoreCoin", [](B& b) { b.ShowMoreCoin(); },
                                 &B::popupCacheMoreCoin, "PopupMoreCoin", "More coins"}),
    [](const ::testing::TestParamInfo<OpenerCase>& info) { return info.param.name; });

using MainPopupBridgeTest = BridgeTest;

// The holder asks for the tablet prefab by name, yet the object built is called PopupStore,
// because the tablet path is filled with the phone layout when it has none of its own.
TEST_F(MainPopupBridgeTest, OnATabletTheStoreFallsBackToThePhoneLayout) {
    engine::DeviceState& device = engine::Device::State();
    device.screenWidth = 1536;
    device.screenHeight = 2048;
    device.dpi = 264.0f;
    // Confirms that the screen set above counts as a tablet; without this the check on the built
    // popup would also pass on a phone.
    ASSERT_EQ(bridge->popupCacheStore->GetPrefabName(), "Popups/tablet_PopupStore");
    bridge->ShowStore();
    ASSERT_TRUE(bridge->popupCacheStore->objCache);
    EXPECT_EQ(bridge->popupCacheStore->objCache->name(), "PopupStore");
}

// The gallery loads its list only once the popup has been open for a while, and is told once when
// it has closed. The flag given to ShowGallery reaches it unchanged.
TEST_F(MainPopupBridgeTest, GalleryListFollowsTheOpenAndTheClose) {
    UseFakes();
    float opened = Now();
    bridge->ShowGallery(true);
    FakeGallery* gallery = FakeIn<FakeGallery>(bridge->popupCacheGallery);
    ASSERT_NE(gallery, nullptr);
    // The call is due at 0.15 s for the opening plus 0.5 s, so 0.65 s: nothing may have come at
    // 0.6 s, and it must be there at 0.7 s.
    engine.Advance(0.6f);
    EXPECT_TRUE(gallery->shown.empty());  // not before the 0.5 s after the open
    engine.Advance(0.1f);
    EXPECT_EQ(gallery->shown, std::vector<bool>{true});
    EXPECT_LT(Now() - opened, 0.7f + 0.02f);

    bridge->popupCacheGallery->OnHide();
    engine.Advance(0.3f);
    EXPECT_EQ(gallery->hidden, 1);

    bridge->ShowGallery(false);
    engine.Advance(0.7f);
    // The second opening adds one entry, so the callback from the first is replaced rather than
    // kept beside the new one.
    EXPECT_EQ(gallery->shown, (std::vector<bool>{true, false}));
}

// Two separate messages reach the wardrobe: which set to show, given during the call that opens
// it, and whether to run, which follows the end of the opening and the close.
TEST_F(MainPopupBridgeTest, WardrobeIsToldItsSetAndRunsOnlyWhileFullyOpen) {
    UseFakes();
    bridge->DisplayWardrobe(true);
    FakeWardrobe* wardrobe = FakeIn<FakeWardrobe>(bridge->popupCacheWardrobe);
    ASSERT_NE(wardrobe, nullptr);
    EXPECT_EQ(wardrobe->halloween, std::vector<bool>{true});
    // No frame has passed yet, so the opening is unfinished and the wardrobe must not have been
    // started.
    EXPECT_TRUE(wardrobe->enabled.empty());
    engine.Advance(0.7f);
    EXPECT_EQ(wardrobe->enabled, std::vector<bool>{true});

    bridge->popupCacheWardrobe->OnHide();
    engine.Advance(0.3f);
    EXPECT_EQ(wardrobe->enabled, (std::vector<bool>{true, false}));

    bridge->OnShowWardrobe();
    // The popup is reused, so the new set has to be passed on at every opening; otherwise the
    // Halloween set would remain.
    EXPECT_EQ(wardrobe->halloween, (std::vector<bool>{true, false}));
}

// With no animation, opening and closing finish inside the call itself, so this test advances no
// time at all and expects the full result right after each call.
TEST_F(MainPopupBridgeTest, APopupWithoutAnimationStillGetsTheOpenersCallbacks) {
    // It completes during the opening, so its callbacks must be set before.
    bridge->popupCacheGallery->popupFileName = "FakeGalleryNone";
    bridge->popupCacheWardrobe->popupFileName = "FakeWardrobeNone";
    bridge->ShowGallery(true);
    FakeGallery* gallery = FakeIn<FakeGallery>(bridge->popupCacheGallery);
    ASSERT_NE(gallery, nullptr);
    EXPECT_EQ(gallery->shown, std::vector<bool>{true});

    bridge->DisplayWardrobe(true);
    FakeWardrobe* wardrobe = FakeIn<FakeWardrobe>(bridge->popupCacheWardrobe);
    ASSERT_NE(wardrobe, nullptr);
    EXPECT_EQ(wardrobe->halloween, std::vector<bool>{true});
    EXPECT_EQ(wardrobe->enabled, std::vector<bool>{true});

    bridge->popupCacheWardrobe->OnHide();
    EXPECT_EQ(wardrobe->enabled, (std::vector<bool>{true, false}));
    bridge->OnShowHalloween();
    // The third entry shows that the callbacks are still in place after a close and a reopening.
    EXPECT_EQ(wardrobe->enabled, (std::vector<bool>{true, false, true}));
}

TEST_F(MainPopupBridgeTest, ScreenshotFlashGetsThePicture) {
    UseFakes();
    // Two pixels at four bytes each make the 8 bytes of data.
    auto picture = std::make_shared<const engine::PixelImage>(
        engine::PixelImage{2, 1, std::vector<std::uint8_t>(8)});
    bridge->OnScreenshotFz(picture);
    FakeFlash* flash = FakeIn<FakeFlash>(bridge->popupCacheScreenshotFz);
    ASSERT_NE(flash, nullptr);
    // Compares the shared pointers, so the popup must hold this very picture and not a copy of it.
    EXPECT_EQ(flash->picture, picture);
    EXPECT_TRUE(bridge->popupCacheScreenshotFz->objCache->activeInHierarchy());
}

// The question does not close by itself when a button is tapped: the action decides, by calling
// HidePopupSavePhoto or by asking again.
TEST_F(MainPopupBridgeTest, SavePhotoButtonsRunTheirActionAndOnlyHideClosesTheQuestion) {
    int yes = 0, no = 0;
    engine::GameObject* popup = bridge->objPopupSavePhoto.get();
    ASSERT_NE(popup, nullptr);

    // An action that asks again keeps the question up with the new pair.
    int askedAgain = 0;
    bridge->ShowPopupSavePhoto(
        [&] {
            ++yes;
            // Replaces the pair of actions while the first one is still running, so the bridge
            // must not clear or overwrite the new pair when this call returns.
            bridge->ShowPopupSavePhoto([&] { ++askedAgain; }, [&] { ++no; });
        },
        [&] { ++no; });
    EXPECT_TRUE(popup->activeSelf());
    engine.Advance(0.3f);
    Tap("ButtonYes");
    EXPECT_EQ(yes, 1);
    engine.Advance(0.3f);
    EXPECT_TRUE(popup->activeSelf());
    // This tap reaches the new yes action: askedAgain goes to 1 while yes stays at 1, so the old
    // action is gone.
    Tap("ButtonYes");
    EXPECT_EQ(askedAgain, 1);
    EXPECT_EQ(yes, 1);

    // The usual action closes the question itself; afterwards no tap runs anything.
    bridge->ShowPopupSavePhoto([&] { ++yes; },
                               [&] {
                                   ++no;
                                   bridge->HidePopupSavePhoto();
                               });
    Tap("ButtonNo");
    EXPECT_EQ(no, 1);
    engine.Advance(0.3f);
    EXPECT_FALSE(popup->activeSelf());
    // Calls the handlers directly, as the hidden buttons can no longer be tapped. Both counts stay
    // at 1 because hiding the question drops its actions.
    bridge->PopupSavePhotoYesTapped();
    bridge->PopupSavePhotoNoTapped();
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 1);
    EXPECT_EQ(AnimationPopup::countOpenPopup(), 0);
}

// Create returns the existing bridge while there is one, and makes a new one after it has been
// destroyed. The new bridge links itself to the manager and lives in the engine's kept scene.
TEST_F(MainPopupBridgeTest, IsTheOneGameWideBridgeAndQuits) {
    engine::GameObject* managerObject = engine::GameObject::Create("GameManagerData");
    auto* manager = managerObject->AddComponent<GameManagerData>();
    // A bridge made after the manager finds it; a second Create gives the same one.
    EXPECT_EQ(MainPopupBridge::Create(), bridge);
    EXPECT_EQ(MainPopupBridge::Instance(), bridge);
    // Destroyed at once rather than at the end of the frame, so the Create that follows no longer
    // finds the old bridge.
    engine.DestroyImmediate(bridge->gameObject());
    MainPopupBridge* fresh = MainPopupBridge::Create();
    EXPECT_EQ(manager->mainPopupController.get(), fresh);
    EXPECT_EQ(fresh->gameObject()->scene(), &engine.scenes().keptScene());

    fresh->OnQuitTapped();
    EXPECT_TRUE(engine.quitRequested());
}
