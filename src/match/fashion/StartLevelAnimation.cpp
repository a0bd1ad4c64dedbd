/*
 * Builds the curtain's widgets in code and runs it as a timeline of four delayed steps, all
 * counted from the moment it is shown: view and sound at 0.1 s, stars at 0.4 s, texts at 1.2 s,
 * scene load and closing clip at 2.4 s. The end of the closing clip hands the screen to the
 * dressing scene and hides the view. Each step carries the run number of its show, so showing the
 * curtain again cancels the steps still pending from before.
 */
#include "match/fashion/StartLevelAnimation.h"

#include "core/AvatarSpriteConfig.h"
#include "core/GameManagerData.h"
#include "core/UserData.h"
#include "core/popups/GameSound.h"
#include "core/ui/MainCanvas.h"
#include "core/ui/kit/SortingLayers.h"
#include "core/ui/kit/UiImage.h"
#include "core/ui/kit/UiLabel.h"
#include "core/ui/kit/UiPlace.h"
#include "dolls/dressup/DollSkinController.h"
#include "match/fashion/MatchEntry.h"
#include "match/fashion/SpriteAnimationPlayer.h"
#include "resources/Resources.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/SceneManager.h"
#include "services/GameServiceController.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace {

// An index outside the list, negative ones included, gives an empty sprite name, so a stored
// avatar choice that no longer fits the list does not read out of bounds.
std::string At(const std::vector<std::string>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size())
               ? list[static_cast<std::size_t>(index)]
               : std::string();
}

// Builds a 260 by 260 background with the portrait as its child, inset by 20 on each side to 220
// by 220. The portrait is returned and the background comes back through the last parameter, which
// must not be null.
engine::Image* Avatar(engine::RectTransform* parent, const std::string& name, engine::Vec2 pos,
                      engine::Image** background) {
    engine::RectTransform* bg =
        UiRect::Create(name + "BG", parent, UiPlace::At(pos, {260.0f, 260.0f}));
    *background = UiImage::Add(bg, "", false);
    return UiImage::Add(UiRect::Create(name, bg, UiPlace::Fill().Inset(20, 20, 20, 20)), "", false);
}

}  // namespace

StartLevelAnimation& StartLevelAnimation::Get() {
    if (StartLevelAnimation* existing = Instance()) return *existing;
    engine::RectTransform* root = engine::RectTransform::Create(ROOT_NAME);
    auto* canvas = root->gameObject()->AddComponent<engine::Canvas>();
    // One below the start-up layer, so that layer still draws over the curtain.
    canvas->sortingOrder = SortingLayers::START_UP - 1;
    engine::RectTransform* view = UiRect::Create("View", root->gameObject(), UiPlace::Fill());
    // Only this child is switched off and on. The root that carries the component stays active,
    // and the timeline runs from there.
    view->gameObject()->SetActive(false);

    auto* player = UiRect::Create("Skeleton", view, UiPlace::Fill())
                       ->gameObject()
                       ->AddComponent<SpriteAnimationPlayer>();
    player->data = engine::Resources::Load<SpriteAnimationData>(ANIMATION_PATH);

    engine::RectTransform* stars = UiRect::Create("StarEffect", view, UiPlace::Fill());
    for (int i = 0; i < 8; ++i) {
        // The remainders scatter the stars in a fixed pattern, the same on each build. Star 1
        // lands at x 137 - 450 = -313 and y 311 - 700 = -389; star 7 wraps to x 59 - 450 = -391
        // and y 777 - 700 = 77.
        float x = static_cast<float>((i * 137) % 900) - 450.0f,
              y = static_cast<float>((i * 311) % 1400) - 700.0f;
        UiImage::Add(
            UiRect::Create("Star" + std::to_string(i), stars, UiPlace::At({x, y}, {70.0f, 70.0f})),
            "UI/star", false);
    }
    stars->gameObject()->SetActive(false);

    engine::RectTransform* info = UiRect::Create("Info", view, UiPlace::Fill());
    auto* anim = root->gameObject()->AddComponent<StartLevelAnimation>();
    // One variable receives both backgrounds in turn, so the first must be stored before the
    // second call overwrites it.
    engine::Image* bg = nullptr;
    anim->imageMyAvatar = Avatar(info, "ImageMyAvatar", {-260.0f, 330.0f}, &bg);
    anim->imageMyAvatarBG = bg;
    anim->imageEnemyAvatar = Avatar(info, "ImageEnemyAvatar", {260.0f, -330.0f}, &bg);
    anim->imageEnemyAvatarBG = bg;
    UiLabel::Style name{.fontSize = 52, .bold = true, .color = engine::Color{1, 1, 1, 1}};
    anim->textMyUsername = UiLabel::Add(info, "TextMyUsername", "",
                                        UiPlace::At({-260.0f, 150.0f}, {460.0f, 80.0f}), name);
    anim->textEnemyUsername = UiLabel::Add(info, "TextEnemyUsername", "",
                                           UiPlace::At({260.0f, -510.0f}, {460.0f, 80.0f}), name);
    anim->textTopic =
        UiLabel::Add(info, "TextTopic", "", UiPlace::At({0.0f, 0.0f}, {900.0f, 120.0f}),
                     {.fontSize = 84, .bold = true, .color = engine::Color{1, 1, 1, 1}});
    anim->skeleton = player;
    anim->view = view->gameObject();
    anim->starEffect = stars->gameObject();
    return *anim;
}

void StartLevelAnimation::Awake() {
    ClaimInstance(true);
}

void StartLevelAnimation::ShowStartLevelAnimation(const std::string& topicName,
                                                  const std::string& enemyUsername) {
    // Steps already queued by an earlier call compare their number with this one and give up.
    int run = ++run_;
    playing_ = true;
    auto avatars = engine::Resources::Load<AvatarSpriteConfigScriptable>(MatchEntry::AVATARS_PATH);
    // If the avatar configuration cannot be loaded, the player's own images keep the sprites they
    // had.
    if (imageMyAvatar && avatars)
        imageMyAvatar->sprite = At(avatars->avatarIcons, UserData::selectedAvatar());
    if (imageMyAvatarBG && avatars)
        imageMyAvatarBG->sprite =
            At(avatars->avatarBackgrounds, UserData::selectedAvatarBackground());
    GameManagerData* manager = GameManagerData::Instance();
    if (imageEnemyAvatar && manager) imageEnemyAvatar->sprite = manager->enemyAvatar_icon;
    if (imageEnemyAvatarBG && manager) imageEnemyAvatarBG->sprite = manager->enemyAvatar_background;
    if (textMyUsername) textMyUsername->text = UserData::username();
    if (textEnemyUsername) textEnemyUsername->text = enemyUsername;
    if (textTopic) textTopic->text = topicName;
    // The lambda holds a plain pointer to this object, so the delayed step that uses it first
    // checks that the object is still alive.
    auto showTexts = [this](bool on) {
        for (auto* t : {textTopic.get(), textMyUsername.get(), textEnemyUsername.get()})
            if (t) t->gameObject()->SetActive(on);
    };
    // On a repeated show the texts may still be visible from the last time, and they have to wait
    // for their own step.
    showTexts(false);
    engine::Ref<StartLevelAnimation> self(this);
    Invoke(
        [self, run] {
            if (!self || self->run_ != run) return;
            if (self->view) self->view->SetActive(true);
            if (self->skeleton) self->skeleton->Play("start", {});
            GameSound::Play(SOUND_START);
        },
        SHOW_DELAY);
    Invoke(
        [self, run] {
            if (self && self->run_ == run && self->starEffect) self->starEffect->SetActive(true);
        },
        STARS_AT);
    Invoke(
        [self, run, showTexts] {
            if (self && self->run_ == run) showTexts(true);
        },
        TEXTS_AT);
    Invoke(
        [self, run] {
            if (!self || self->run_ != run) return;
            if (self->starEffect) self->starEffect->SetActive(false);
            // The load is requested while the view still covers the screen, and the closing clip
            // then uncovers the new scene.
            engine::Scenes().LoadScene(CHARACTER_SCENE);
            bool playing = self->skeleton && self->skeleton->Play("end", [self, run] {
                if (self && self->run_ == run) self->OnEndCompleted();
            });
            // With no player or no closing clip the callback will never run, so the hand-over
            // happens here at once. Otherwise the curtain would stay up and keep reporting that it
            // is playing.
            if (!playing) self->OnEndCompleted();
            GameServiceController::ShowBanner();
        },
        LOAD_AT);
}

// Runs at the end of the closing clip, or directly when that clip cannot play. The main canvas and
// the doll controller are looked up only now, after the scene load was requested, and either may
// be absent.
void StartLevelAnimation::OnEndCompleted() {
    playing_ = false;
    // The dressing screen takes over: its layer over the camera, its paint cards shown.
    if (MainCanvas* main = MainCanvas::Current()) main->ChangeToOverlay();
    if (DollSkinController* skin = DollSkinController::Instance()) {
        if (skin->scratchCardContainer) skin->scratchCardContainer->SetActive(true);
    }
    if (skeleton) skeleton->ResetToSetupPose();
    if (view) view->SetActive(false);
}
