#include "core/ui/SpriteBorders.h"

#include <string>

#include "ui/Image.h"

namespace {

struct Entry {
    std::string_view sprite;
    engine::RectOffset border;  // left, right, top, bottom
};

// Each border covers the rounded corner, the outline and the shading strip
// of its picture (see content/UI).
constexpr Entry BORDERS[] = {
    {"UI/panel", {48.0f, 48.0f, 48.0f, 48.0f}},
    {"UI/popup_frame", {72.0f, 72.0f, 160.0f, 72.0f}},
    {"UI/button_primary", {56.0f, 56.0f, 60.0f, 60.0f}},
    {"UI/button_secondary", {56.0f, 56.0f, 60.0f, 60.0f}},
    {"UI/button_disabled", {56.0f, 56.0f, 60.0f, 60.0f}},
    {"UI/list_cell", {44.0f, 44.0f, 40.0f, 40.0f}},
    {"UI/list_cell_selected", {44.0f, 44.0f, 40.0f, 40.0f}},
};

}  // namespace

std::optional<engine::RectOffset> SpriteBorders::Find(std::string_view sprite) {
    for (const Entry& e : BORDERS) {
        if (e.sprite == sprite) return e.border;
    }
    return std::nullopt;
}

void SpriteBorders::Use(engine::Image& image, std::string_view sprite) {
    image.sprite = std::string(sprite);
    if (std::optional<engine::RectOffset> border = Find(sprite)) {
        image.type = engine::ImageType::Sliced;
        image.border = *border;
    }
}
