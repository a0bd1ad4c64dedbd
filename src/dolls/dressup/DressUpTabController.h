// DressUpTabController: the tab bar of scene 1's dress-up screen. On top of
// the shared grid rules it locks tabs by trophies (locked tabs go last),
// hides tabs the catalogue has nothing for, and on every tab change removes
// the try-ons, closes the unlock offer, and shows the makeup tool and paint
// card of a makeup tab (zooming the doll onto its face) or hides them.
#pragma once

#include "dolls/dressup/ScrollListItemBase.h"
#include "runtime/Math.h"

namespace engine {
class RectTransform;
}

class DressUpTabController : public ScrollListItemBase {
public:
    static constexpr float ZOOM_SECONDS = 0.3f;
    // Where a tab scrolled into view sits: this far right of the bar's left edge.
    static constexpr float TAB_SNAP_LEFT = 85.0f;

    // The doll holder and its two placements.
    engine::Ref<engine::RectTransform> dollHolder;
    engine::Vec2 normalPosition{0.0f, 0.0f};
    float normalScale = 1.0f;
    engine::Vec2 makeupPosition{0.0f, 0.0f};
    float makeupScale = 2.4f;

    int GetDefaultIndex() const override { return 14; }
    void UpdateDecoreTabClicked(int index) override;
    void Refresh() override;

    // Lock marks and untappable tabs by trophies, locked tabs moved last in
    // the order 16, 9, 11, 6.
    void CheckHiddenTabTypes();
    // Hides the tabs of slots with no icons, and those of the combined tab.
    void CheckTabNullData();
    void CheckMakeupTool();
    // Scrolls the tab bar so that the tab of `slot` is in view.
    void SnapToTab(int slot);
    // Whether a tab can be picked now.
    bool IsTabLocked(int slot) const;

private:
    void Zoom(bool makeup);
};
