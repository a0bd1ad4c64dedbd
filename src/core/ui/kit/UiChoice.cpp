/*
 * Places two buttons through one helper, differing only in the sign of their x offset.
 */
#include "core/ui/kit/UiChoice.h"

#include "core/ui/kit/UiButton.h"
#include "ui/Button.h"

std::pair<engine::Button*, engine::Button*> UiChoice::Add(engine::RectTransform* parent,
                                                          const Layout& layout, Option left,
                                                          Option right) {
    auto make = [&](Option& option, float x) {
        // With BOTTOM_EDGE the left button spans -380 to -20 and the right 20 to 380, leaving a
        // gap of 40.
        UiPlace place = UiPlace::At({x, layout.y}, layout.size).Anchor({0.5f, layout.anchorY});
        return UiButton::Add(parent, option.name, option.label, place, {.sprite = option.sprite},
                             std::move(option.onClick));
    };
    engine::Button* l = make(left, -layout.x);
    engine::Button* r = make(right, layout.x);
    return {l, r};
}
