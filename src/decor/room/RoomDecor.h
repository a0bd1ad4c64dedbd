// RoomDecor: the room-decor scene. The room is drawn in nine layered parts;
// each is locked (not drawn) or shows one of its variants. The player
// unlocks the parts in order for coins, taps a drawn part to open the
// selector of its variants and picks one; every choice is stored at once.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "decor/room/RoomDecorData.h"
#include "runtime/Component.h"
#include "runtime/Object.h"
#include "tween/TweenHandle.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

class RoomDecor : public engine::Component {
public:
    static constexpr int unlockPrice = 300;
    static constexpr float SELECTOR_SECONDS = 0.5f;
    static constexpr float BOB_HEIGHT = 50.0f;
    static constexpr float BOB_SECONDS = 0.8f;
    static constexpr int SOUND_TAP = 0;
    static constexpr int SOUND_CHOOSE = 6;
    static constexpr const char* COLLAPSIBLE_BANNER_KEY = "show_collapsible_banner_decor_scene";

    std::vector<engine::Ref<engine::Image>> listDecorImages;
    std::vector<engine::Ref<engine::GameObject>> listUnlockButtons;
    std::vector<engine::Ref<engine::Button>> listItemButtons;
    engine::Ref<engine::RectTransform> selectorView;
    float selectorShow = 0.0f;  // the selector's y when shown
    float selectorHide = 0.0f;  // and when hidden
    std::shared_ptr<RoomDecorConfig> roomDecorConfig;
    engine::Ref<engine::GameObject> goPopupNotEnough;
    int roomDecorIndex = -1;
    RoomDecorData decorData;
    bool isHided = true;

    void Start() override;

    void OnRoomTapped(int part);
    void UnlockDecor(int part);
    void OnItemTapped(int variant);
    void OnHideSelector();
    void BackToHome();

    // The room as stored; the fresh room when the document cannot be read.
    static RoomDecorData LoadRoom();
    int FirstLockedPart() const;
    int VariantCount(int part) const;

private:
    void ShowRoom();
    void ShowUnlockButton(int part);
    void ShowSelector();
    void FillSelector();
    void Store();
    void MoveSelector(float y, std::function<void()> arrived);

    std::vector<engine::TweenHandle> bobs_;
    engine::TweenHandle selectorTween_;
    bool selectorShown_ = false;
};
