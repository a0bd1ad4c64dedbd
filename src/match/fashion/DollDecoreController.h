// DollDecoreController: the match screen of scene 1. On top of the dress-up
// screen's tab bar it splits the tabs into a dress-up set and a makeup set
// with a switch between them, and it runs the match once the look is
// submitted: the countdown and comment feed, the opponent's generated look,
// the scores, the part-by-part reveal, the result and its counters, the
// winner banner, the "level_completed" interstitial and the chest.
#pragma once

#include <string>
#include <vector>

#include "dolls/dressup/DressUpTabController.h"
#include "match/fashion/MatchJudge.h"
#include "runtime/Math.h"
#include "runtime/Sequence.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

class CachePopup;
class CommentPanel;
class DecorePartAnimation;
class DollImage;
class EditUICharacterScene;
class MatchEffects;

class DollDecoreController : public DressUpTabController {
public:
    static constexpr int minPoint = MatchJudge::minPoint;
    static constexpr int maxPoint = MatchJudge::maxPoint;
    static constexpr float zoomAnimationDuration = 0.3f;
    static constexpr float hideScale = 0.00001f;
    static constexpr const char* dressUpText = "DRESS UP";
    static constexpr const char* makeUpText = "MAKE UP";
    static constexpr int DRESS_TAB = 14;
    static constexpr int HAIR_TAB = 2;
    static constexpr int FIRST_DRESS_UP_SLOT = 8;  // slots 0-7 are the makeup set
    static constexpr const char* PLACEMENT_RESULT = "level_completed";
    // CheckZoom's two placements of the player doll: whole in dress-up mode,
    // its face filling the screen in makeup mode.
    static constexpr float DRESS_UP_ZOOM_Y = 179.0f;
    static constexpr float MAKE_UP_ZOOM_Y = -1918.0f;
    static constexpr float MAKE_UP_ZOOM_SCALE = 4.0f;

    enum class Stage { Dressing, Judging, Result, Chest, Done };

    bool selectedDressUp = true;
    std::vector<engine::Ref<engine::GameObject>> listDressUpTabs, listMakeUpTabs;
    engine::Ref<engine::Text> txtSwitch;
    engine::Ref<engine::Image> imageSwitch;
    std::string spriteDressup = "UI/hanger", spriteMakeup = "UI/palette";
    engine::Ref<DollImage> enemyCharacter;
    engine::Ref<DecorePartAnimation> playerDecorePart, enemyDecorePart;
    engine::Ref<MatchEffects> effectManager;
    // Everything of the dressing (bars, grid, side buttons), hidden while judging.
    std::vector<engine::Ref<engine::GameObject>> dressingUi;
    engine::Ref<engine::Button> submitButton, switchButton, homeButton;
    engine::Ref<engine::GameObject> winnerPanel, scorePanel;
    engine::Ref<CommentPanel> commentPanel;
    engine::Ref<CachePopup> popupCacheWinReward;
    engine::Ref<CachePopup> goPopupChestRoom;
    engine::Ref<engine::Text> txtEnemyCountdown, txtPoint, txtPointEnemy, txtResult;
    engine::Ref<engine::GameObject> countdownEnemyPanel;
    engine::Ref<engine::RectTransform> characterTransform, characterTransformEnemy;
    // The player doll inside characterTransform that CheckZoom scales and moves.
    engine::Ref<engine::RectTransform> characterZoom;
    engine::Ref<engine::RectTransform> dressTarget;  // SnapToDressTarget's marker in the tab bar
    engine::Ref<EditUICharacterScene> sceneMode;
    engine::Ref<engine::Button> buttonCancelPreview;
    engine::Vec2 targetCheckPointLeft{-250.0f, -760.0f}, targetCheckPointRight{250.0f, -760.0f};
    engine::Vec2 targetLosePointLeft{-330.0f, -900.0f}, targetLosePointRight{330.0f, -900.0f};
    float loseScale = 0.45f, previewScale = 0.6f, zoomScale = 1.2f, normalScale = 1.05f;
    float zoomPositionY = -800.0f, normalPositionY = -645.0f;
    bool isTutorialFinished = false;
    int enemyCountdown = 4;
    MatchJudge judge;

    // The drawn match, readable once the reveal has started.
    MatchScores scores;
    Stage stage = Stage::Dressing;

    int GetDefaultIndex() const override { return DRESS_TAB; }
    void RefreshNotices() override {}
    bool HostsTutorial() const override { return true; }
    void Refresh() override;
    void UpdateDecoreTabClicked(int index) override;

    void Start() override;
    void UpdateTabType();
    void OnSwitchTapped();
    void SnapToFirstTab();
    void SnapToDressTarget();
    void CheckZoom();
    void ZoomCharacter(bool isZoom);
    void TabToSelected();
    void OnPreviewTapped();
    void OnCancelPreviewTapped();
    bool isPreviewing() const { return previewing_; }
    void CheckTabNullDataOfSet();
    void OnSubmitLookTapped();
    engine::Sequence StartCheckPoint();
    void SetupCheckPoint();
    void SetRandomSkinEnemy(int myScore, int enemyScore);
    bool GetRandomResult() const { return judge.GetRandomResult(); }
    engine::Sequence ScoreEffect(int point, int pointEnemy);
    void SetupResult(bool isWin, int point);
    void ShowHomeButton();
    // The tutorial's next panel, when the makeup tool reports a painted card.
    void OnNextTutorial();
    void OnHomeTapped();

private:
    void ShowChest(bool isWin);
    void ZoomSet(bool makeUp);
    void ShowDressingUi(bool on);
    bool submitted_ = false;
    bool previewing_ = false;
    std::vector<engine::Ref<engine::GameObject>> hiddenForPreview_;
};
