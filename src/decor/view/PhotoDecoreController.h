// PhotoDecoreController: the decor view's item list — a tab bar (tab 0 the
// saved dolls, tab t the catalogue category t − 1) over a scrolling page of
// cells. Each category tab carries a dot while its category has a new item;
// selecting the tab clears it. In background-edit mode the doll tab is not
// offered. Written so that it can move onto the dress-up screen's tab list
// (ScrollListItemBase) once that exists.
#pragma once

#include <vector>

#include "runtime/Component.h"
#include "runtime/Object.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
}  // namespace engine

class DecoreSceneController;
class TabScrollDoll;

class PhotoDecoreController : public engine::Component {
public:
    static constexpr int DOLL_TAB = 0;
    static constexpr int TAB_COUNT = 7;
    static constexpr float PANEL_HEIGHT = 560.0f;
    static constexpr float CELL_SIDE = 165.0f;

    std::vector<engine::Ref<engine::Button>> tabButtons;
    std::vector<engine::Ref<engine::GameObject>> tabDots;
    std::vector<engine::Ref<engine::GameObject>> tabMarks;
    engine::Ref<engine::RectTransform> pageContent;
    // The doll tab's page: the saved-doll list over the item grid.
    engine::Ref<TabScrollDoll> dollList;
    engine::Ref<DecoreSceneController> view;

    // The panel under parent, anchored to the bottom of the screen.
    static PhotoDecoreController* Build(engine::GameObject* parent, DecoreSceneController* view);

    void Awake() override;
    void OnEnable() override;

    int currentTab() const { return currentTab_; }
    int GetDefaultIndex() const;
    void SelectFirstTab() { OnDecoreTabClicked(GetDefaultIndex()); }
    void OnDecoreTabClicked(int tab);
    void RefreshCurrentPage();
    void RefreshNotices();
    static int CategoryOfTab(int tab) { return tab - 1; }

private:
    void FillPage(int tab);
    void ShowDollList();
    void AddCategoryCells(int decoreId);

    int currentTab_ = -1;
};
