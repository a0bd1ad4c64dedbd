// ScrollListItemBase: the tab bar and item grid of a dressing screen. It
// fills the shared cell pool for the selected tab from the catalogue,
// applies the per-visit shuffled order of each tab, and keeps the tab marks.
// Screens derive from it and override the virtual steps: the dress-up
// screen, the match screen's controller and the photo controller.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "runtime/Component.h"
#include "runtime/Object.h"

namespace engine {
class GameObject;
class Image;
class ScrollRect;
}  // namespace engine

class DollDecorePage;
class ItemButton;
struct DollConfigScriptable;

class ScrollListItemBase : public engine::Component {
public:
    static constexpr float SNAP_DELAY = 0.03f;
    static constexpr int SORTED_TAB_COUNT = 16;

    engine::Ref<DollDecorePage> decorePage;
    // One tab per slot, by slot; child 0 the selected mark, child 1 the lock
    // mark, child 2 an icon shown on selection.
    std::vector<engine::Ref<engine::Image>> decoreBarButtons;
    std::vector<engine::Ref<engine::GameObject>> listScrollCache;
    bool showIconOnTapped = false;
    int lastDecoreIndex = -1;
    std::vector<int> listSortedTabIndex;
    std::array<std::vector<engine::Ref<ItemButton>>, SORTED_TAB_COUNT> listItemsSorted;
    std::vector<engine::Ref<ItemButton>> listItemsTabOther;
    bool hasSortedTabOther = false;
    engine::Ref<engine::ScrollRect> itemScroll;

    // The catalogue the grid is filled from (the dress-up screen's doll's).
    virtual DollConfigScriptable* Catalogue() const;
    // The trophies that decide whether a tab's order is shuffled.
    virtual int CurrentTrophy() const;

    virtual std::string GetScrollPrefabName(int decoreId) const;
    virtual void OnDecoreTabClicked(int index);
    virtual void UpdateDecoreTabClicked(int index);
    virtual int GetDefaultIndex() const { return 0; }
    virtual void RefreshNotices() {}
    // Whether the first match's tutorial runs on this screen.
    virtual bool HostsTutorial() const { return false; }
    // The screen's set-up once its doll is loaded: selects the default tab.
    virtual void Refresh() { OnDecoreTabClicked(GetDefaultIndex()); }

    void RefreshScrollData(int index);
    void RefreshScrollDataTabOthers(int index);
    void ShuffleListItems(int index);
    void ShuffleTabOthers();
    void SortListItems(const std::vector<engine::Ref<ItemButton>>& list);
    void SnapToFirst();
    void RefreshCurrentPage();
    void SetSelected(engine::Image* target, bool isSelected);
    void OnClear();

protected:
    // The part of a tab switch after the marks: filling the grid and the
    // tab interstitial.
    void FillAndAdvertise(int index);

private:
    void ShowCell(ItemButton& cell, int slot, int item, const std::string& icon, bool locked);
    void SnapLater();
};
