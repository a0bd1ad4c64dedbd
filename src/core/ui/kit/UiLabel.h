// UiLabel: a text in the game's look — centred, in the palette's text colour,
// letting taps through to what lies under it.
//   UiLabel::Add(screen, "TextTitle", "Wardrobe", UiPlace::At({0, 560}, {960, 160}), {.fontSize =
//   84, .bold = true});
#pragma once

#include <string>

#include "core/ui/kit/UiPalette.h"
#include "core/ui/kit/UiPlace.h"
#include "ui/Text.h"

class UiLabel {
public:
    struct Style {
        int fontSize = 46;
        bool bold = false;
        engine::Color color = UiPalette::TEXT;
        engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter;
        bool wrap = true;  // at the rect's width
    };

    // A new rect named `name` under parent at `place`, carrying the text.
    static engine::Text* Add(engine::RectTransform* parent, const std::string& name,
                             const std::string& text, const UiPlace& place, const Style& style);
    // Filling the parent.
    static engine::Text* Fill(engine::RectTransform* parent, const std::string& name,
                              const std::string& text, const Style& style);
    // On an existing rect.
    static engine::Text* On(engine::RectTransform* rt, const std::string& text, const Style& style);
};
