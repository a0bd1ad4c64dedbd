// UiTabBar: a row of tabs of which one is selected (the dress-up slots, shop
// pages). The selected tab wears the selected frame; selecting another tab,
// by a tap or by Select, raises onTabSelected with its index.
//   UiTabBar* tabs = UiTabBar::Build(panel, "TabBar", UiPlace::At({0, 420}, {900, 120}),
//                                    {{"TabHair", "Hair"}, {"TabDress", "Dress"}});
//   tabs->onTabSelected.Connect(this, [this](int tab) { ShowTab(tab); });
#pragma once

#include <string>
#include <vector>

#include "core/ui/kit/UiPlace.h"
#include "runtime/Component.h"
#include "runtime/Object.h"
#include "runtime/Signal.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class UiTabBar : public engine::Component {
public:
    struct Tab {
        std::string name;
        std::string label;      // may be empty for an icon tab
        std::string icon = "";  // drawn over the tab when set ("Icon")
    };
    static constexpr float SPACING = 12.0f;
    static constexpr const char* SELECTED_SPRITE = "UI/tab_selected";
    static constexpr const char* UNSELECTED_SPRITE = "UI/tab_unselected";

    // The tabs share the bar's width equally, SPACING apart. None is
    // selected until Select.
    static UiTabBar* Build(engine::RectTransform* parent, const std::string& name,
                           const UiPlace& place, const std::vector<Tab>& tabs);

    engine::Signal<int> onTabSelected;

    int selected() const { return selected_; }
    int tabCount() const { return static_cast<int>(buttons_.size()); }
    // Tab i's button, or null when out of range.
    engine::Button* tab(int i) const;

    // Selects tab i; an index out of range, or the tab already selected,
    // changes nothing and raises nothing.
    void Select(int i);
    void SelectWithoutNotify(int i);

private:
    void ShowSelection();

    std::vector<engine::Ref<engine::Button>> buttons_;
    std::vector<engine::Ref<engine::Image>> frames_;
    std::vector<engine::Ref<engine::Text>> labels_;
    int selected_ = -1;
};
