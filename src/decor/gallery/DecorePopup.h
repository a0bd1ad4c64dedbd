// DecorePopup: the gallery popup — one card per photo with a live
// thumbnail, the first ten being the gallery's slots (slot 0 always open,
// the others unlocked by a rewarded video), then every photo the player
// created. A tap opens the photo in the decor view; Create starts a new
// one. Registered as "Popups/PopupGallery" for the game-wide popup bridge.
#pragma once

#include <functional>
#include <vector>

#include "core/SavedCollections.h"
#include "core/popups/IGalleryPopup.h"
#include "runtime/Component.h"
#include "runtime/Object.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
}  // namespace engine

class AnimationPopup;
class ButtonPhotoPreview;
struct DecoreItemConfigScriptable;

class DecorePopup : public engine::Component, public IGalleryPopup {
public:
    static constexpr int MAX_PHOTO_COUNT = 10;
    static constexpr const char* NAME = "PopupGallery";
    static constexpr int COLUMNS = 3;

    engine::Ref<engine::RectTransform> cardHolder;
    std::vector<engine::Ref<ButtonPhotoPreview>> cards;
    engine::Ref<AnimationPopup> animator;
    engine::Ref<engine::GameObject> popupWatchVideo;
    engine::Ref<engine::Button> buttonWatchVideoYes;

    // The popup under parent, built inactive.
    static engine::GameObject* Build(engine::GameObject* parent);

    void Start() override;
    void OnEnable() override;
    void ShowPreviewList(bool refreshData) override;
    void HidePreviewList() override {}

    // Destroys the cards and makes them again from the records.
    virtual void Rebuild();
    virtual void OnCardTapped(int imageId);
    void OnPreviewTapped(int imageId);
    void OnCreateTapped();
    void Hide();

protected:
    // The popup frame, body and card grid; returns the body.
    static engine::RectTransform* BuildFrame(engine::GameObject* parent, const char* name,
                                             const char* title, DecorePopup*& popup,
                                             bool isBackground);
    // Makes the card of one record under the holder (wired and shown).
    using CardMaker = std::function<ButtonPhotoPreview*(engine::GameObject* holder,
                                                        const ImageDecoreData& record)>;
    // The one slot-list builder of both popups: destroys the cards and
    // makes one for each of the first `count` records, laid out in rows.
    void BuildSlotList(const std::vector<ImageDecoreData>& records, std::size_t count,
                       const CardMaker& makeCard);
    void PlaceCard(engine::GameObject* card, int index);
    void AskVideo(const char* placement, const char* reward, std::function<void()> onReward);
    static std::shared_ptr<DecoreItemConfigScriptable> Config();

    bool started_ = false;
};
