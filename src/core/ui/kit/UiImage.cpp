/*
 * Adds an image component to an existing rect, leaving the choice of sprite and slicing to
 * SpriteBorders.
 */
#include "core/ui/kit/UiImage.h"

#include "core/ui/SpriteBorders.h"
#include "runtime/GameObject.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

engine::Image* UiImage::Add(engine::RectTransform* rt, const std::string& sprite, bool raycast) {
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    SpriteBorders::Use(*image, sprite);
    image->raycastTarget = raycast;
    return image;
}

engine::Image* UiImage::Tinted(engine::RectTransform* rt, const std::string& sprite,
                               engine::Color color, bool raycast) {
    // The colour is set after Add, so the tint is applied last, over whatever the sprite setup
    // left.
    engine::Image* image = Add(rt, sprite, raycast);
    image->color = color;
    return image;
}
