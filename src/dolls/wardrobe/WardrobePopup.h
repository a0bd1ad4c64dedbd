// WardrobePopup: the ready-made premium dolls, in a normal mode (dolls
// unlocked or offered in the wardrobe) and a halloween mode (the halloween
// dolls), switched by the opener or by the mode tabs. Unlocked dolls come
// first. The popup bridge opens it as "Popups/PopupWardrobe".
#pragma once

#include <memory>
#include <vector>

#include "core/popups/IWardrobePopup.h"
#include "runtime/Component.h"
#include "runtime/Object.h"

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

class UiItemGrid;
class UiTabBar;
class WardrobeDollCell;
struct PremiumDollCatalogue;

class WardrobePopup : public engine::Component, public IWardrobePopup {
public:
    static constexpr const char* NAME = "WardrobePopup";
    static constexpr const char* POPUP_FILE = "PopupWardrobe";
    static constexpr const char* TEXT_TITLE_WARDROBE = "WARDROBE";
    static constexpr const char* TEXT_TITLE_HALLOWEEN = "HALLOWEEN";

    engine::Ref<engine::Text> txtTitle;
    std::vector<engine::Ref<WardrobeDollCell>> listWardrobeCells;
    engine::Ref<engine::ScrollRect> rectListCells;
    engine::Ref<UiItemGrid> cellGrid;  // the grid of rectListCells
    engine::Ref<engine::GameObject> objPopupReceive;
    engine::Ref<engine::RectTransform> popupReceiveContent;
    engine::Ref<UiTabBar> tabs;
    bool isHalloweenShow = false;

    // Built from every doll the catalogue lists for the wardrobe.
    static engine::GameObject* Build(engine::GameObject* parent);
    static engine::GameObject* Build(engine::GameObject* parent,
                                     std::shared_ptr<const PremiumDollCatalogue> catalogue);

    void OnEnable() override;

    // IWardrobePopup.
    void SetHalloween(bool isHalloween) override;
    void SetWardrobeEnabled(bool enabled) override;

    void OnSelectTab(int tab);
    void UpdateCells();
    void RefreshTitleText();
    void ShowPopupReceive(WardrobeDollCell& cell);
    bool IsUnlockAll() const;
    void RefreshWardrobeWithCategory();
    // A cell's count or state changed: reorder so unlocked dolls lead.
    void OnCellChanged();
    void Hide();
    // The cells in their current list order.
    std::vector<WardrobeDollCell*> CellsInOrder() const;

private:
    void MoveUnlockedToTop();

    std::shared_ptr<const PremiumDollCatalogue> catalogue_;
    bool enabled_ = true;
};
