/*
 * Takes the match from dressing to the way home, with stage recording how far it has come. While
 * dressing, selectedDressUp is the state that the tabs, the switch, the zoom and the scene mode
 * follow, and UpdateTabType brings them in line after it changes. Submitting starts
 * StartCheckPoint, a coroutine that counts down, draws the scores, dresses the opponent to suit
 * them, waits for the reveal and shows the result. The interstitial's callback then opens the
 * chest, and both the chest's return signal and the failure paths end at the home button.
 */
#include "match/fashion/DollDecoreController.h"

#include "core/GameManagerData.h"
#include "core/GameScenes.h"
#include "core/UserData.h"
#include "core/popups/CachePopup.h"
#include "core/popups/GameSound.h"
#include "core/ui/MainCanvas.h"
#include "dolls/DollImage.h"
#include "dolls/DollUtilities.h"
#include "dolls/dressup/DollSkinController.h"
#include "dolls/makeup/EditUICharacterScene.h"
#include "dolls/makeup/MakeupTool.h"
#include "dolls/makeup/TutorialMakeup.h"
#include "dolls/tutorial/TutorialManager.h"
#include "match/fashion/CommentPanel.h"
#include "match/fashion/DecorePartAnimation.h"
#include "match/fashion/EnemyLook.h"
#include "match/fashion/MatchEffects.h"
#include "match/fashion/MatchResult.h"
#include "rewards/chest/ChestHooks.h"
#include "rewards/chest/PopupChest.h"
#include "rewards/chest/RewardHub.h"
#include "runtime/GameObject.h"
#include "storage/PlayerPrefs.h"
#include "tween/Tweens.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"
#include "ui/Text.h"
#include "ui/UiTween.h"

namespace {

constexpr float STEP = 0.3f;
constexpr int SOUND_TAP = 0;
constexpr int SOUND_SWITCH = 7;
constexpr int SOUND_REVEAL = 8;
constexpr int SOUND_WINNER = 10;
constexpr int SOUND_SUBMIT = 12;

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// The scale is made tiny before the object is activated, so it doesn't flash at full size before
// the tween starts.
void ScaleIn(engine::GameObject* go, float to = 1.0f) {
    if (!go) return;
    go->transform().SetLocalScale(
        {DollDecoreController::hideScale, DollDecoreController::hideScale, 1.0f});
    go->SetActive(true);
    engine::DOScale(go->transform(), engine::Vec3{to, to, 1.0f}, STEP)
        .SetEase(engine::Ease::Linear);
}

void ScaleOutAndHide(engine::GameObject* go) {
    if (!go) return;
    // The callback runs after the tween, when the object may already be destroyed, so it holds a
    // Ref and tests it.
    engine::Ref<engine::GameObject> ref(go);
    engine::DOScale(go->transform(), DollDecoreController::hideScale, STEP)
        .SetEase(engine::Ease::Linear)
        .OnComplete([ref] {
            if (ref) ref->SetActive(false);
        });
}

// Earlier tweens on both the rect and its object are killed first; otherwise an old move would go
// on pulling against the new one.
void MoveScale(engine::RectTransform* rt, engine::Vec2 to, float scale) {
    if (!rt) return;
    engine::KillTweensOf(rt);
    engine::KillTweensOf(rt->gameObject());
    engine::DOAnchorPos(*rt, to, STEP).SetEase(engine::Ease::Linear);
    engine::DOScale(rt->transform(), engine::Vec3{scale, scale, 1.0f}, STEP)
        .SetEase(engine::Ease::Linear);
}

}  // namespace

void DollDecoreController::Start() {
    ChestHooks::Get().returnToMatch.Connect(this, [this] { ShowHomeButton(); });
    // The tutorial hook is static and can outlive this screen, so the lambda checks a Ref instead
    // of using this directly.
    engine::Ref<DollDecoreController> self(this);
    MakeupTool::onTutorialNext() = [self] {
        if (self) self->OnNextTutorial();
    };
    // The panels point at tabs where they stand: the bar holds still.
    if (TutorialManager::Instance() && itemScroll) itemScroll->horizontal = false;
    RewardHub::Log("level_start");
}

void DollDecoreController::OnNextTutorial() {
    if (TutorialManager* tutorial = TutorialManager::Instance()) tutorial->NextTutorialStep();
}

void DollDecoreController::Refresh() {
    CheckHiddenTabTypes();
    UpdateTabType();
}

void DollDecoreController::UpdateTabType() {
    for (auto& t : listDressUpTabs) Show(t, selectedDressUp);
    for (auto& t : listMakeUpTabs) Show(t, !selectedDressUp);
    // Not a tap: selecting the set's first tab is no step of the tutorial.
    UpdateDecoreTabClicked(selectedDressUp ? DRESS_TAB : HAIR_TAB);
    // Text and icon name the set the button leads to, not the one on show: in dress-up mode it
    // reads "MAKE UP".
    if (txtSwitch) txtSwitch->text = selectedDressUp ? makeUpText : dressUpText;
    if (imageSwitch) imageSwitch->sprite = selectedDressUp ? spriteMakeup : spriteDressup;
    CheckZoom();
    CheckTabNullDataOfSet();
    if (EditUICharacterScene* mode = sceneMode.get()) {
        if (selectedDressUp) {
            mode->DressUpMode();
        } else {
            mode->MakeUpMode();
        }
    }
}

void DollDecoreController::CheckTabNullDataOfSet() {
    CheckTabNullData();
    // The other set stays hidden whatever the catalogue has.
    for (auto& t : selectedDressUp ? listMakeUpTabs : listDressUpTabs) Show(t, false);
}

void DollDecoreController::UpdateDecoreTabClicked(int index) {
    DressUpTabController::UpdateDecoreTabClicked(index);
    CheckMakeupTool();
}

// The flip comes first because both UpdateTabType and SnapToFirstTab read selectedDressUp. Outside
// the Dressing stage a tap does nothing, so the sets can't change under the judging.
void DollDecoreController::OnSwitchTapped() {
    if (stage != Stage::Dressing) return;
    selectedDressUp = !selectedDressUp;
    UpdateTabType();
    SnapToFirstTab();
    OnNextTutorial();
    GameSound::Play(SOUND_SWITCH);
    RewardHub::Log("level_switch");
}

void DollDecoreController::OnSubmitLookTapped() {
    // submitted_ isn't cleared again in this class, so a look is submitted once per screen. A tap
    // during the preview is ignored as well, because the dressing controls are hidden then.
    if (submitted_ || stage != Stage::Dressing || previewing_) return;
    submitted_ = true;
    stage = Stage::Judging;
    if (engine::PlayerPrefs::GetInt("show_collapsible_banner_complete_makeup_character_scene", 0) ==
        1)
        RewardHub::ShowCollapsibleBanner();
    GameSound::Play(SOUND_SUBMIT);
    DollSkinController* skin = DollSkinController::Instance();
    if (skin && skin->makeupToolHolder) skin->makeupToolHolder->SetActive(false);
    // The first match is the tutorial's: it is won whatever the draw, and
    // submitting ends the tutorial.
    if (TutorialManager* tutorial = TutorialManager::Instance()) {
        // Must be set before StartCheckPoint runs, which passes it to DrawScores.
        isTutorialFinished = true;
        tutorial->DestroyTutorial();
        RewardHub::Log("tutorial_end");
    }
    if (TutorialMakeup* hint = TutorialMakeup::Instance()) {
        hint->Hide();
        engine::Destroy(hint->gameObject());
    }
    RewardHub::Log("level_submit");
    if (MainCanvas* main = MainCanvas::Current()) main->ChangeToCameraRenderMode();
    // Started, not awaited: the tap handler returns and the rest of the match runs in the
    // coroutine.
    StartCoroutine(StartCheckPoint());
}

void DollDecoreController::SetupCheckPoint() {
    if (commentPanel) {
        commentPanel->gameObject()->SetActive(true);
        commentPanel->StartAnimation();
    }
    for (auto& part : dressingUi) Show(part, false);
    if (submitButton) submitButton->gameObject()->SetActive(false);
    if (switchButton) switchButton->gameObject()->SetActive(false);
    // The fixed "0:0" suits a one-digit count: 4 reads "0:04".
    if (txtEnemyCountdown) txtEnemyCountdown->text = "0:0" + std::to_string(enemyCountdown);
    // A look submitted in makeup mode is judged whole, not by its face.
    ZoomSet(false);
    // This moves the outer transform, while ZoomSet resets the doll inside it, so the two sets of
    // tweens work on different rects.
    MoveScale(characterTransform.get(), targetCheckPointLeft, previewScale);
    ScaleIn(countdownEnemyPanel.get());
}

engine::Sequence DollDecoreController::StartCheckPoint() {
    SetupCheckPoint();
    // The count drops before each wait, so from 4 the text shows 3, 2, 1 and 0 for a second each,
    // four seconds in all.
    while (enemyCountdown > 0) {
        --enemyCountdown;
        if (txtEnemyCountdown) txtEnemyCountdown->text = "0:0" + std::to_string(enemyCountdown);
        co_await engine::WaitForSeconds(1.0f);
    }
    GameSound::Play(SOUND_REVEAL);
    ScaleOutAndHide(countdownEnemyPanel.get());
    if (engine::RectTransform* enemy = characterTransformEnemy.get()) {
        enemy->SetAnchoredPosition(targetCheckPointRight);
        enemy->gameObject()->SetActive(true);
    }
    if (effectManager) effectManager->StartFxEnemyAppear();
    // The scores are drawn before the opponent is dressed, because its look is chosen to fit them.
    scores = judge.DrawScores(isTutorialFinished);
    SetRandomSkinEnemy(scores.player, scores.enemy);
    if (characterTransformEnemy) ScaleIn(characterTransformEnemy->gameObject(), previewScale);
    co_await engine::WaitForSeconds(2.0f);
    ScaleIn(scorePanel.get());
    co_await engine::WaitForSeconds(STEP);
    // Awaited, so the comment feed stays up and the result holds back until the reveal is over.
    co_await ScoreEffect(scores.player, scores.enemy);
    if (commentPanel) commentPanel->gameObject()->SetActive(false);
    bool isWin = scores.isWin();
    SetupResult(isWin, scores.player);
    co_await engine::WaitForSeconds(1.0f);
    GameSound::Play(SOUND_WINNER);
    ScaleIn(winnerPanel.get());
    if (effectManager && winnerPanel)
        effectManager->StartFxWinner(winnerPanel->transform().position());
    co_await engine::WaitForSeconds(2.0f);
    // The interstitial may close after this screen is gone, so the callback goes through a Ref.
    engine::Ref<DollDecoreController> self(this);
    RewardHub::ShowInter(PLACEMENT_RESULT, [self, isWin] {
        if (self) self->ShowChest(isWin);
    });
}

void DollDecoreController::SetRandomSkinEnemy(int myScore, int enemyScore) {
    DollSkinController* skin = DollSkinController::Instance();
    DollImage* enemy = enemyCharacter.get();
    if (!skin || !enemy) return;
    DollImage* player = skin->characterImage.get();
    // The opponent takes over the player's catalogue, face and default hairs before its look is
    // drawn, so the drawn item ids refer to the same catalogue as the player's. With no player
    // doll it keeps its own.
    if (player) {
        enemy->decoreConfig = player->decoreConfig;
        enemy->faceDecore = player->faceDecore;
        enemy->listDefaultHairsForSkin = player->listDefaultHairsForSkin;
    }
    // Stands in when the opponent has no catalogue, so Draw still gets a valid reference; being
    // static, it outlives the call.
    static const DollConfigScriptable empty;
    const DollConfigScriptable& catalogue = enemy->decoreConfig ? *enemy->decoreConfig : empty;
    std::vector<int> look =
        EnemyLook::Draw(*skin->listItemIdSelected, catalogue, myScore, enemyScore);
    enemy->UpdateSkinWithData(look);
}

// Splits each side's score over its available groups and plays the three groups in order. Both
// texts go to 0 first because the counters continue from the number shown.
engine::Sequence DollDecoreController::ScoreEffect(int point, int pointEnemy) {
    DecorePartAnimation* me = playerDecorePart.get();
    DecorePartAnimation* them = enemyDecorePart.get();
    if (me) me->SetScoreText(0);
    if (them) them->SetScoreText(0);
    int p = me ? me->GetCountPartAvailable() : 0;
    int e = them ? them->GetCountPartAvailable() : 0;
    int s = p > 0 ? point / p : 0;
    int es = e > 0 ? pointEnemy / e : 0;
    // Targets are running totals, and the last one is the full score, so the division's remainder
    // isn't lost: 80 points over three groups give 26, 52 and 80. With two groups they are 40, 80
    // and 80, which reaches 80 whichever group is empty, since an empty group leaves the text
    // alone. With one group all three are 80.
    const int targets[3][2] = {
        {s, es}, {p < 3 ? point : 2 * s, e < 3 ? pointEnemy : 2 * es}, {point, pointEnemy}};
    for (int g = 0; g < 3; ++g) {
        // The opponent's group runs alongside the player's, and only the player's is awaited, so
        // the player's side sets the pace.
        if (them) StartCoroutine(them->StartAnimation(g, targets[g][1]));
        if (me) co_await me->StartAnimation(g, targets[g][0]);
    }
    co_await engine::WaitForSeconds(1.3f);
    // A side with nothing worn in any group never counts up: its text still
    // ends at the score the counters use.
    if (me && me->ShownScore() != point) me->SetScoreText(point);
    if (them && them->ShownScore() != pointEnemy) them->SetScoreText(pointEnemy);
}

void DollDecoreController::SetupResult(bool isWin, int point) {
    stage = Stage::Result;
    engine::RectTransform* winner =
        isWin ? characterTransform.get() : characterTransformEnemy.get();
    engine::RectTransform* loser = isWin ? characterTransformEnemy.get() : characterTransform.get();
    if (winner) {
        // Later siblings draw on top, so the enlarged winner covers the loser where they overlap.
        winner->gameObject()->SetAsLastSibling();
        MoveScale(winner, {0.0f, zoomPositionY}, zoomScale);
    }
    // The loser shrinks on the side where it stood: the player on the left, the opponent on the
    // right.
    if (loser) MoveScale(loser, isWin ? targetLosePointRight : targetLosePointLeft, loseScale);
    // The score recorded is the player's own, whichever side won.
    MatchResult::UpdateScoreData(point, isWin);
    ScaleOutAndHide(scorePanel.get());
    if (txtResult) txtResult->text = isWin ? "YOU WIN" : "YOU LOSE";
    RewardHub::Log(isWin ? "level_result_win" : "level_result_lose");
}

// Opens the chest popup if it can. With no holder or no PopupChest in it, the home button appears
// at once, so the player isn't left on a screen with no way out.
void DollDecoreController::ShowChest(bool isWin) {
    stage = Stage::Chest;
    CachePopup* holder = popupCacheWinReward.get();
    if (!holder) {
        ShowHomeButton();
        return;
    }
    holder->gameObject()->SetActive(true);
    if (auto* chest = holder->GetOriginComponent<PopupChest>()) {
        // Handed over before Begin, so the chest already has the room popup when it starts.
        chest->popupCacheChestRoom = goPopupChestRoom;
        chest->Begin(isWin);
    } else {
        ShowHomeButton();
    }
}

void DollDecoreController::ShowHomeButton() {
    // The chest's return signal and ShowChest can both lead here; the check keeps a second call
    // from replaying the button's entrance and logging the end twice.
    if (stage == Stage::Done) return;
    stage = Stage::Done;
    Show(winnerPanel, false);
    if (homeButton) {
        engine::GameObject* go = homeButton->gameObject();
        go->transform().SetLocalScale({hideScale, hideScale, 1.0f});
        go->SetActive(true);
        engine::DOScale(go->transform(), engine::Vec3{0.8f, 0.8f, 1.0f}, STEP)
            .SetEase(engine::Ease::Linear);
    }
    GameSound::Play(SOUND_TAP);
    RewardHub::Log("level_end_home_tapped");
}

void DollDecoreController::OnHomeTapped() {
    GameSound::Play(SOUND_TAP);
    if (GameManagerData* manager = GameManagerData::Instance())
        manager->LoadToScene(GameScenes::HOME_SCENE, 1.0f);
}
