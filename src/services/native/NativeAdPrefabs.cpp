/*
 * Builds native-ad slots and panels in code and wires their components to the views. Both builders
 * lay out the same card through BuildCard, which returns the pieces that an ad will fill, and then
 * copy those pointers into the component's own fields. They share one order: create the root,
 * switch it off, add and wire the component, switch it on. The last step comes at the end because
 * the component starts working when enabled and needs its views by then.
 */
#include "services/native/NativeAdPrefabs.h"

#include "core/ui/kit/UiImage.h"
#include "core/ui/kit/UiLabel.h"
#include "core/ui/kit/UiPalette.h"
#include "core/ui/kit/UiPlace.h"
#include "runtime/GameObject.h"
#include "services/ads/NativeAdPanel.h"
#include "services/native/NativeAdFacade.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace Extensions::NativeAdAdmob {

namespace {

using engine::Color;
using engine::Vec2;

engine::RectTransform* Box(const std::string& name, engine::GameObject* parent, Vec2 pos,
                           Vec2 size) {
    return UiRect::Create(name, parent, UiPlace::At(pos, size));
}

// Starts without a picture, which the ad data supplies later. Keeping the aspect ratio lets
// artwork of other proportions fit the box undistorted.
engine::Image* Picture(const std::string& name, engine::GameObject* parent, Vec2 pos, Vec2 size) {
    auto* image = Box(name, parent, pos, size)->gameObject()->AddComponent<engine::Image>();
    image->preserveAspect = true;
    return image;
}

void Backdrop(engine::GameObject* parent) {
    UiImage::Add(Box("Background", parent, {0.0f, 0.0f}, NativeAdPrefabs::CARD_SIZE), "UI/panel",
                 false);
}

// Starts empty; fixed captions such as the badge are written by the caller, the others when an ad
// is filled in.
engine::Text* Label(const std::string& name, engine::GameObject* parent, Vec2 pos, Vec2 size,
                    int fontSize, Color color,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleLeft) {
    return UiLabel::On(Box(name, parent, pos, size), "",
                       {.fontSize = fontSize, .color = color, .alignment = alignment});
}

// The filled card: main image left, icon and texts in the middle, the call
// to action bottom right, the AdChoices mark top right.
struct Card {
    engine::Image* image;
    engine::Image* icon;
    engine::Image* adChoices;
    engine::Text* headline;
    engine::Text* advertiser;
    engine::Text* callToAction;
};

// Positions are centres measured from the middle of the card, so an edge lies at half of
// CARD_SIZE. Pieces placed from an edge move with the card's size, while those with plain numbers
// keep their distance from its middle.
Card BuildCard(engine::GameObject* view) {
    const Vec2 size = NativeAdPrefabs::CARD_SIZE;
    Backdrop(view);
    Card card{};
    // The centre is 170 from the left edge and half the width is 150, which leaves a margin of 20.
    card.image = Picture("Image", view, {-size.x / 2.0f + 170.0f, 0.0f}, {300.0f, 280.0f});
    card.icon = Picture("Icon", view, {-40.0f, 80.0f}, {110.0f, 110.0f});
    // The icon ends at x 15 (-40 + 55) and this box begins at x 20 (200 - 180), so the
    // left-aligned headline starts just beside it.
    card.headline = Label("Headline", view, {200.0f, 80.0f}, {360.0f, 110.0f}, 44, UiPalette::TEXT);
    card.headline->bold = true;
    card.advertiser =
        Label("Description", view, {80.0f, -20.0f}, {600.0f, 70.0f}, 36, UiPalette::TEXT_SOFT);
    engine::RectTransform* button =
        Box("CallToActionButton", view, {300.0f, -100.0f}, {300.0f, 100.0f});
    UiImage::Add(button, "UI/button_primary");
    // A child of the button with the button's own size, so the centred caption sits in its middle
    // and moves along with it.
    card.callToAction = Label("CallToAction", button->gameObject(), {0.0f, 0.0f}, {300.0f, 100.0f},
                              40, UiPalette::TEXT_ON_BUTTON, engine::TextAnchor::MiddleCenter);
    card.callToAction->bold = true;
    // The centre is 40 in from the top and right edges and half the size is 24, leaving a gap of
    // 16 on both sides.
    card.adChoices =
        Picture("AdChoices", view, {size.x / 2.0f - 40.0f, size.y / 2.0f - 40.0f}, {48.0f, 48.0f});
    Label("AdBadge", view, {-size.x / 2.0f + 50.0f, size.y / 2.0f - 30.0f}, {80.0f, 44.0f}, 30,
          UiPalette::TEXT_SOFT, engine::TextAnchor::MiddleCenter)
        ->text = "Ad";
    return card;
}

}  // namespace

NativeAdFacade* NativeAdPrefabs::BuildSlot(engine::RectTransform* parent, TypeNativeAd type,
                                           Vec2 pos, engine::GameObject* gate) {
    // The type's text completes the object name, as in "NativeAdHome". A null parent is accepted
    // and passed on as no parent.
    engine::RectTransform* root = Box(std::string("NativeAd") + ToString(type),
                                      parent ? parent->gameObject() : nullptr, pos, CARD_SIZE);
    // Off while it is being built: once enabled, the slot reads its type, gates and views, which
    // are set further down.
    root->gameObject()->SetActive(false);
    auto* slot = root->gameObject()->AddComponent<NativeAdFacade>();
    slot->_type = type;

    engine::GameObject* loading =
        Box("AdLoading", root->gameObject(), {0.0f, 0.0f}, CARD_SIZE)->gameObject();
    Backdrop(loading);
    Label("Text", loading, {0.0f, 0.0f}, CARD_SIZE, 40, UiPalette::TEXT_SOFT,
          engine::TextAnchor::MiddleCenter)
        ->text = "Ad loading...";
    slot->_adLoading = loading;

    // Nothing hides this view here although it holds no ad yet; the slot's own Update does so as
    // long as it has no data.
    engine::GameObject* loaded =
        Box("AdLoaded", root->gameObject(), {0.0f, 0.0f}, CARD_SIZE)->gameObject();
    const Card card = BuildCard(loaded);
    slot->_adLoaded = loaded;
    slot->_adImageTextureAd = card.image;
    slot->_adIconTexture = card.icon;
    slot->_adIconTextureChoiseAd = card.adChoices;
    slot->_adHeadline = card.headline;
    slot->_adDescription = card.advertiser;
    slot->_textCallback = card.callToAction;
    // Without a gate the list stays empty, and the slot waits a single frame before it asks for an
    // ad.
    if (gate) slot->_objectAllowActive.push_back(gate);

    // Starts the slot. OnEnable may switch it straight off again when its remote switch is off, so
    // the returned slot can be inactive.
    root->gameObject()->SetActive(true);
    return slot;
}

NativeAdPanel* NativeAdPrefabs::BuildPanel(engine::RectTransform* parent,
                                           const std::string& placement, Vec2 pos) {
    engine::RectTransform* root =
        Box("NativeAdPanel", parent ? parent->gameObject() : nullptr, pos, CARD_SIZE);
    // Off for the same reason as in BuildSlot: the placement and the views must be in place before
    // the panel is enabled.
    root->gameObject()->SetActive(false);
    auto* panel = root->gameObject()->AddComponent<NativeAdPanel>();
    panel->AdsPosition = placement;
    engine::GameObject* body =
        Box("Container", root->gameObject(), {0.0f, 0.0f}, CARD_SIZE)->gameObject();
    // A panel gets one card and no loading placeholder, and the card's parent doubles as the
    // panel's container.
    const Card card = BuildCard(body);
    panel->ContainerObj = body;
    panel->ContentImage = card.image;
    panel->IconLogoImage = card.icon;
    panel->IconAdChoicesImage = card.adChoices;
    panel->HeadLineText = card.headline;
    panel->AdvertiserText = card.advertiser;
    panel->CallToActionText = card.callToAction;
    root->gameObject()->SetActive(true);
    return panel;
}

}  // namespace Extensions::NativeAdAdmob
