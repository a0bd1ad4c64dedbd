// PhotoDecoreController: the decor view's item list, on the dress-up
// screen's tab list — a tab bar (tab 0 the saved dolls, tab t the catalogue
// category t − 1) over the page: the kit's pooled item grid for a category,
// the saved-doll list for the doll tab. Each category tab carries a dot
// while its category has a new item; selecting the tab clears it. In
// background-edit mode the doll tab is not offered.
#pragma once

#include <vector>

#include "dolls/dressup/ScrollListItemBase.h"
#include "runtime/Object.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

class DecoreItemButton;
class DecoreSceneController;
class TabScrollDoll;
class UiItemGrid;
class UiTabBar;
struct DecoreItemConfigScriptable;

class PhotoDecoreController : public ScrollListItemBase {
public:
    static constexpr int DOLL_TAB = 0;
    static constexpr int TAB_COUNT = 7;
    static constexpr float TAB_HEIGHT = 150.0f;
    // Below the tabs: a full row of saved-doll cells (400 tall, 16 of top
    // padding) and a glimpse of the next, so the page reads as scrolling.
    static constexpr float PAGE_HEIGHT = 470.0f;
    static constexpr float PAGE_MARGIN = 20.0f;
    static constexpr float PANEL_HEIGHT = TAB_HEIGHT + PAGE_HEIGHT + PAGE_MARGIN;

    engine::Ref<UiTabBar> tabBar;
    std::vector<engine::Ref<engine::GameObject>> tabDots;
    // The page under the tabs, holding the grid and the doll list.
    engine::Ref<engine::RectTransform> page;
    engine::Ref<UiItemGrid> itemGrid;
    std::vector<engine::Ref<DecoreItemButton>> itemCells;
    // The doll tab's page: the saved-doll list, made on its first showing.
    engine::Ref<TabScrollDoll> dollList;
    engine::Ref<DecoreSceneController> view;

    // The panel under parent, anchored to the bottom of the screen; its grid
    // holds as many cells as the largest category of the catalogue.
    static PhotoDecoreController* Build(engine::GameObject* parent, DecoreSceneController* view,
                                        const DecoreItemConfigScriptable& catalogue);

    void Awake() override;
    void OnEnable() override;

    int currentTab() const { return lastDecoreIndex; }
    int GetDefaultIndex() const override;
    void UpdateDecoreTabClicked(int index) override;
    void RefreshNotices() override;
    void SelectFirstTab() { Refresh(); }
    // Fills the page of the tab on show again (a save, a deleted doll).
    void RefreshCurrentPage();
    static int CategoryOfTab(int tab) { return tab - 1; }

private:
    void LayOutShownTabs();
    void FillPage(int tab);
    void ShowDollList();
    void FillCategory(int decoreId);
};
