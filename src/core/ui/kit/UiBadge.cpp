/*
 * Builds count badges and dots as a sprite on a new rect, then hides them until a count arrives.
 * Both kinds share SetCount, which clamps the number, writes it if there is a label and switches
 * the whole object on or off.
 */
#include "core/ui/kit/UiBadge.h"

#include "core/ui/kit/UiImage.h"
#include "core/ui/kit/UiLabel.h"
#include "runtime/GameObject.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace {

// Centres the badge a quarter of its size inside the parent's top-right corner, so a quarter hangs
// outside: at 64 the centre is 16 in and the edges reach 16 past.
UiPlace Corner(engine::Vec2 size) {
    return UiPlace::At({-size.x * 0.25f, -size.y * 0.25f}, size).Anchor({1.0f, 1.0f});
}

}  // namespace

UiBadge* UiBadge::Count(engine::RectTransform* parent, const std::string& name) {
    return Count(parent, name, Corner(COUNT_SIZE));
}

UiBadge* UiBadge::Count(engine::RectTransform* parent, const std::string& name,
                        const UiPlace& place) {
    engine::RectTransform* root = UiRect::Create(name, parent, place);
    UiImage::Add(root, "UI/badge_count", false);
    engine::Text* label = UiLabel::Fill(root, "Text", "",
                                        {.fontSize = static_cast<int>(place.size.y * 0.55f),
                                         .bold = true,
                                         .color = UiPalette::TEXT_ON_BUTTON});
    auto* badge = root->gameObject()->AddComponent<UiBadge>();
    badge->text = label;
    // The label must be assigned before this call, which writes its text and hides the badge.
    badge->SetCount(0);
    return badge;
}

UiBadge* UiBadge::Dot(engine::RectTransform* parent, const std::string& name) {
    return Dot(parent, name, Corner(DOT_SIZE));
}

UiBadge* UiBadge::Dot(engine::RectTransform* parent, const std::string& name,
                      const UiPlace& place) {
    engine::RectTransform* root = UiRect::Create(name, parent, place);
    UiImage::Add(root, "UI/badge_dot", false);
    auto* badge = root->gameObject()->AddComponent<UiBadge>();
    badge->SetCount(0);
    return badge;
}

void UiBadge::SetCount(int count) {
    count_ = count > 0 ? count : 0;
    // A dot has no label, so the count only decides whether it shows.
    if (engine::Text* label = text.get())
        label->text = count_ > 99 ? "99+" : std::to_string(count_);
    SetVisible(count_ > 0);
}

void UiBadge::SetVisible(bool visible) {
    gameObject()->SetActive(visible);
}
