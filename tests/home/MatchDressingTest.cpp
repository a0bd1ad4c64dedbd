// The match's dressing screen on the whole game: the start animation's end
// hands over to it, each tab set has its own zoom and scene mode, the
// preview hides the dressing and comes back, the tab bar snaps, and a tab
// preselected elsewhere is opened in its set.
#include <gtest/gtest.h>

#include <functional>

#include "StartUpFixture.h"
#include "core/UserData.h"
#include "core/popups/AnimationPopup.h"
#include "core/popups/CachePopup.h"
#include "core/popups/MainPopupBridge.h"
#include "core/ui/MainCanvas.h"
#include "dolls/DollImage.h"
#include "dolls/dressup/DollSkinController.h"
#include "dolls/dressup/PopupUnlockItem.h"
#include "dolls/makeup/EditUICharacterScene.h"
#include "dolls/premium/PremiumDollScriptable.h"
#include "dolls/wardrobe/WardrobeDollCell.h"
#include "dolls/wardrobe/WardrobePopup.h"
#include "match/fashion/DollDecoreController.h"
#include "match/fashion/MatchEntry.h"
#include "match/fashion/StartLevelAnimation.h"
#include "resources/Resources.h"
#include "runtime/GameObject.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"
#include "ui/UiAutomation.h"

namespace {

// Takes the game into a match's dressing screen for each test. The helpers find the controller by
// its screen's name on every call, because a scene change can leave an earlier pointer stale.
class MatchDressingTest : public StartUpFixture {
protected:
    DollDecoreController* Match() {
        engine::GameObject* go = engine::UiAutomation::FindByName(engine(), "DressUpScreen");
        // Null until the screen exists, which lets RunUntil use Match() as its condition.
        return go ? go->GetComponent<DollDecoreController>() : nullptr;
    }
    // A topic-selector match, up to the moment the curtain has gone.
    DollDecoreController* EnterMatch() {
        // A gtest ASSERT cannot be used in a function that returns a value, so failures here are
        // recorded with EXPECT and a missing match comes back as null. Callers therefore have to
        // check the result before using it.
        EXPECT_TRUE(LaunchToHome());
        UserData::currentTutorial(16);  // past the first match and its tutorial
        EXPECT_TRUE(MatchEntry::StartMatch(3));
        EXPECT_TRUE(
            RunUntil([this] { return activeScene() == GameScenes::CHARACTER_SCENE && Match(); }));
        DollDecoreController* match = Match();
        if (!match) return nullptr;
        DollSkinController* skin = DollSkinController::Instance();
        // The scene is ready before the curtain has gone, so this moment is still inside the
        // animation; the wait below ends with it.
        EXPECT_TRUE(StartLevelAnimation::Get().isPlaying());
        // Under the curtain the paint cards wait.
        EXPECT_FALSE(skin->scratchCardContainer->activeSelf());
        EXPECT_TRUE(RunUntil([] { return !StartLevelAnimation::Get().isPlaying(); }));
        Advance(0.5f);
        return match;
    }
    static float ScaleOf(const engine::RectTransform& rt) { return rt.transform().localScale().x; }
};

TEST_F(MatchDressingTest, TheCurtainsEndShowsThePaintCardsOverTheCamera) {
    DollDecoreController* match = EnterMatch();
    ASSERT_NE(match, nullptr);
    EXPECT_TRUE(DollSkinController::Instance()->scratchCardContainer->activeSelf());
    ASSERT_NE(MainCanvas::Current(), nullptr);
    EXPECT_FALSE(MainCanvas::Current()->IsCameraMode());
}

TEST_F(MatchDressingTest, EachTabSetHasItsZoomAndSceneMode) {
    DollDecoreController* match = EnterMatch();
    ASSERT_NE(match, nullptr);
    // Two nested adjustments are told apart here: characterZoom takes the zoom of the tab set,
    // while characterTransform, the holder, is the one moved by the preview and the judging.
    engine::RectTransform& zoom = *match->characterZoom;
    engine::RectTransform& holder = *match->characterTransform;
    // Taken by value, so it still holds the starting position after the switches below.
    const engine::Vec2 rest = holder.anchoredPosition();
    EXPECT_FLOAT_EQ(ScaleOf(zoom), 1.0f);
    EXPECT_FLOAT_EQ(zoom.anchoredPosition().y, 179.0f);
    engine::GameObject* back = match->sceneMode->backButton.get();
    ASSERT_NE(back, nullptr);

    struct Step {
        bool makeUp;
        float scale, y;
    };
    // OnSwitchTapped toggles between the sets, so the order of the steps matters. The match opens
    // on dress-up: the first tap leads to makeup at scale 4 and y -1918, the second back to scale
    // 1 and y 179.
    for (Step step : {Step{true, 4.0f, -1918.0f}, Step{false, 1.0f, 179.0f}}) {
        match->OnSwitchTapped();
        EXPECT_EQ(match->selectedDressUp, !step.makeUp);
        Advance(0.5f);
        EXPECT_FLOAT_EQ(ScaleOf(zoom), step.scale) << step.makeUp;
        EXPECT_NEAR(zoom.anchoredPosition().y, step.y, 0.01f) << step.makeUp;
        // The back button and camera mode go with dress-up, and both are off in makeup.
        // isMakeUpMode is their opposite.
        EXPECT_EQ(back->activeSelf(), !step.makeUp);
        EXPECT_EQ(MainCanvas::Current()->IsCameraMode(), !step.makeUp);
        EXPECT_EQ(MainCanvas::Current()->isMakeUpMode, step.makeUp);
        EXPECT_EQ(match->lastDecoreIndex,
                  step.makeUp ? DollDecoreController::HAIR_TAB : DollDecoreController::DRESS_TAB);
        // The holder itself does not move: the judging places it.
        EXPECT_EQ(holder.anchoredPosition().y, rest.y);
    }
    // A makeup tab inside the makeup set keeps the set's zoom, not a zoom of its own.
    match->OnSwitchTapped();
    // The third switch has led to makeup again, so tab 7 is opened at scale 4 and has to stay
    // there.
    match->OnDecoreTabClicked(7);
    Advance(0.5f);
    EXPECT_FLOAT_EQ(ScaleOf(zoom), 4.0f);
    EXPECT_EQ(holder.anchoredPosition().y, rest.y);
    // Submitted in makeup mode, the look is judged whole and through the camera.
    match->OnSubmitLookTapped();
    Advance(0.5f);
    EXPECT_FLOAT_EQ(ScaleOf(zoom), 1.0f);
    EXPECT_TRUE(MainCanvas::Current()->IsCameraMode());
}

TEST_F(MatchDressingTest, PreviewHidesTheDressingAndComesBack) {
    DollDecoreController* match = EnterMatch();
    ASSERT_NE(match, nullptr);
    DollSkinController* skin = DollSkinController::Instance();
    // Noted as closed before the preview, because coming back must restore what was open and not
    // simply show everything.
    engine::GameObject* popupHair = skin->objPopupHairSwatches.get();
    ASSERT_NE(popupHair, nullptr);
    ASSERT_FALSE(popupHair->activeSelf());
    ASSERT_TRUE(engine::UiAutomation::Tap(*skin->buttonPreview->gameObject()));
    EXPECT_TRUE(match->isPreviewing());
    EXPECT_TRUE(HasEvent("level_preview"));
    // Active gives null for an object that is not showing, so a false result here means hidden.
    EXPECT_FALSE(Active("buttonSubmit"));
    EXPECT_FALSE(Active("buttonSwitch"));
    EXPECT_FALSE(Active("TabBar"));
    match->OnSubmitLookTapped();  // nothing to submit from the preview
    EXPECT_EQ(match->stage, DollDecoreController::Stage::Dressing);
    Advance(0.5f);
    // The preview scales and moves the holder to the match's zoomScale and zoomPositionY;
    // cancelling takes it to normalScale and normalPositionY. Each check waits half a second for
    // the movement to finish.
    EXPECT_FLOAT_EQ(ScaleOf(*match->characterTransform), match->zoomScale);
    EXPECT_NEAR(match->characterTransform->anchoredPosition().y, match->zoomPositionY, 0.01f);

    ASSERT_NE(Active("buttonCancelPreview"), nullptr);
    ASSERT_TRUE(engine::UiAutomation::Tap(*Active("buttonCancelPreview")));
    EXPECT_TRUE(HasEvent("level_preview_back"));
    EXPECT_FALSE(match->isPreviewing());
    EXPECT_NE(Active("buttonSubmit"), nullptr);
    EXPECT_NE(Active("TabBar"), nullptr);
    EXPECT_FALSE(popupHair->activeSelf());  // what was closed stays closed
    EXPECT_FALSE(Active("buttonCancelPreview"));
    Advance(0.5f);
    EXPECT_FLOAT_EQ(ScaleOf(*match->characterTransform), match->normalScale);
    EXPECT_NEAR(match->characterTransform->anchoredPosition().y, match->normalPositionY, 0.01f);
}

TEST_F(MatchDressingTest, TheTabBarSnapsAndAPreselectedTabOpensInItsSet) {
    DollDecoreController* match = EnterMatch();
    ASSERT_NE(match, nullptr);
    engine::ScrollRect* bar = match->itemScroll.get();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(match->dressTarget.get(), nullptr);
    // Pushed far to the left, well past where the bar could rest, so the snap has to bring it back
    // into range.
    bar->content->SetAnchoredPosition({-10000.0f, bar->content->anchoredPosition().y});
    match->SnapToDressTarget();
    engine::RectTransform& barRt = engine::RectTransform::Of(*bar->gameObject());
    // The content's x runs from 0 down to the bar's width minus the content's width. A bar of 1000
    // over content of 2500 can reach -1500; content narrower than the bar cannot scroll, and the
    // limit stays 0.
    float lowest = std::min(0.0f, barRt.size().x - bar->content->size().x);
    // Both left edges are measured in canvas coordinates, since the target and the bar have
    // different parents' offsets.
    float gap = match->dressTarget->CanvasBounds().x - barRt.CanvasBounds().x;
    // At the left edge, unless the bar cannot scroll that far.
    if (bar->content->anchoredPosition().x > lowest + 0.5f) {
        EXPECT_NEAR(gap, 0.0f, 0.5f);
    }
    EXPECT_LE(bar->content->anchoredPosition().x, 0.0f);
    EXPECT_GE(bar->content->anchoredPosition().x, lowest - 0.01f);

    struct Case {
        int stored, selected;
        bool dressUp;
    };
    // Tab 2 opens in the makeup set and tab 15 in the dress-up set, while the stored value 99 ends
    // on 15. Every time the stored tab goes back to DRESS_TAB, so a preselection is used once.
    for (Case c : {Case{2, 2, false}, Case{15, 15, true}, Case{99, 15, true}}) {
        manager().selectedCharacterItemTab = c.stored;
        match->TabToSelected();
        EXPECT_EQ(manager().selectedCharacterItemTab, DollDecoreController::DRESS_TAB) << c.stored;
        EXPECT_EQ(match->lastDecoreIndex, c.selected) << c.stored;
        EXPECT_EQ(match->selectedDressUp, c.dressUp) << c.stored;
    }
}

TEST_F(MatchDressingTest, ATryOnFromTheWardrobeDressesInTheDollsTopicAndLeavesTheMatchsTopic) {
    DollDecoreController* match = EnterMatch();  // on "Party"
    ASSERT_NE(match, nullptr);
    ASSERT_TRUE(manager().selectedFashionEvent);
    // Copied now, to be compared after the try-on has loaded the scene anew.
    const std::string matchTopic = manager().selectedFashionEvent->eventName;
    MainPopupBridge* bridge = MainPopupBridge::Instance();
    ASSERT_NE(bridge, nullptr);
    bridge->OnShowWardrobe();
    Advance(1.0f);
    auto* wardrobe = bridge->popupCacheWardrobe->GetOriginComponent<WardrobePopup>();
    ASSERT_NE(wardrobe, nullptr);
    WardrobeDollCell* traditional = nullptr;  // a doll of another topic than the match's
    for (auto& cell : wardrobe->listWardrobeCells) {
        // Cells can be empty, so each is tested before its data is read. Topic id 2 is the one
        // whose event is named "Traditional" below.
        if (cell && cell->premiumCharacterData->characterTopicId == 2) traditional = cell.get();
    }
    ASSERT_NE(traditional, nullptr);
    // The match and the try-on use the same scene index, so the active scene alone would satisfy
    // the wait at once. A controller other than this one shows that the scene has really been
    // loaded again.
    DollSkinController* before = DollSkinController::Instance();
    traditional->TryData();
    ASSERT_TRUE(RunUntil([&] {
        DollSkinController* now = DollSkinController::Instance();
        return now && now != before && activeScene() == GameScenes::CHARACTER_SCENE;
    }));
    Advance(1.0f);
    DollSkinController* skin = DollSkinController::Instance();
    // Two topics are held side by side: visitTopic is the one this visit dresses in, and
    // selectedFashionEvent stays the match's.
    ASSERT_TRUE(skin->visitTopic);
    EXPECT_EQ(skin->visitTopic->eventName, "Traditional");
    EXPECT_EQ(skin->characterImage->decoreConfig, engine::Resources::Load<DollConfigScriptable>(
                                                      "ListSpriteTopics/DecoreConfigTraditional"));
    ASSERT_TRUE(manager().selectedFashionEvent);
    EXPECT_EQ(manager().selectedFashionEvent->eventName, matchTopic);

    // Saved, she keeps her topic; the next match still dresses in its own.
    skin->SaveDecoreData("Tried");
    DollDecoreData* saved = manager().GetCharacterDataWithId(skin->data.characterId);
    // Found again by the doll's id, which shows that the save reached the manager's data and kept
    // topic 2.
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->characterTopicId, 2);
    ASSERT_TRUE(MatchEntry::StartMatch(7));
    ASSERT_TRUE(RunUntil([this] { return Match() != nullptr; }));
    // The new match must take its topic from its own entry, not from the doll saved just before.
    EXPECT_EQ(DollSkinController::Instance()->visitTopic->eventName, "Wedding");
}

TEST_F(MatchDressingTest, TheDressingScreensPopupsComeAboveTheMatchsControls) {
    DollDecoreController* match = EnterMatch();
    ASSERT_NE(match, nullptr);
    DollSkinController* skin = DollSkinController::Instance();
    engine::GameObject* submit = match->submitButton->gameObject();
    // WhyNotTappable gives a reason, or an empty string when a tap would land. Submit is reachable
    // at first, so a reason found later comes from the popup opened over it.
    ASSERT_EQ(engine::UiAutomation::WhyNotTappable(engine(), *submit), "");
    for (engine::GameObject* popup : {skin->objPopupFeatureSave.get(), skin->objPopupSave.get(),
                                      skin->popupUnlockItem->gameObject()}) {
        ASSERT_NE(popup, nullptr);
        SCOPED_TRACE(popup->name());
        popup->SetActive(true);
        Advance(0.5f);
        // Any reason will do here; what matters is that the popup keeps taps from reaching Submit.
        EXPECT_NE(engine::UiAutomation::WhyNotTappable(engine(), *submit), "");
        engine::GameObject* close = nullptr;
        for (engine::Button* b : popup->GetComponentsInChildren<engine::Button>(false)) {
            // Picked from the popup's own buttons, as other popups can have a ButtonClose too.
            if (b->gameObject()->name() == "ButtonClose") close = b->gameObject();
        }
        ASSERT_NE(close, nullptr);
        EXPECT_EQ(engine::UiAutomation::WhyNotTappable(engine(), *close), "");
        // Each popup has to be gone before the next is opened, or the leftover one could be what
        // covers Submit.
        popup->GetComponent<AnimationPopup>()->OnHide();
        Advance(0.5f);
        EXPECT_FALSE(popup->activeSelf());
    }
    EXPECT_EQ(engine::UiAutomation::WhyNotTappable(engine(), *submit), "");
}

}  // namespace
