/*
 * Copies one ad's pictures and texts into the elements that are present, then registers those
 * elements with the ad manager under their component types. Filling needs no manager; registration
 * is skipped when there is none.
 */
#include "services/ads/NativeAdFill.h"

#include "runtime/GameObject.h"
#include "services/ads/Advertisements.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace {

constexpr engine::Color OPAQUE_WHITE{1.0f, 1.0f, 1.0f, 1.0f};
constexpr const char* DEFAULT_CALL_TO_ACTION = "INSTALL";

// Also resets the colour, since a tint or transparency left on the element would alter the ad's
// picture.
void ShowPicture(engine::Image& element, const std::string& sprite) {
    element.sprite = sprite;
    element.color = OPAQUE_WHITE;
}

template <class T>
void Register(Advertisements* ads, NativeAdComponentType type, const engine::Ref<T>& element) {
    if (ads && element) ads->NativeAdRegisterView(type, element->gameObject());
}

}  // namespace

void NativeAdFill::Apply(const NativeAdData& data) const {
    // Only the first picture is used: with three paths in imageTextures, the second and third are
    // ignored.
    if (image && !data.imageTextures.empty()) ShowPicture(*image, data.imageTextures.front());
    if (icon && !data.iconTexture.empty()) ShowPicture(*icon, data.iconTexture);
    if (adChoices) {
        // Hidden first, so an ad without this picture doesn't show the one left by the previous
        // ad.
        adChoices->gameObject()->SetActive(false);
        if (!data.adChoicesTexture.empty()) {
            ShowPicture(*adChoices, data.adChoicesTexture);
            adChoices->gameObject()->SetActive(true);
        }
    }
    if (headline && !data.headline.empty()) headline->text = data.headline;
    if (advertiser && !data.advertiser.empty()) advertiser->text = data.advertiser;
    if (callToAction)
        callToAction->text = data.callToAction.empty() ? DEFAULT_CALL_TO_ACTION : data.callToAction;

    Advertisements* ads = Advertisements::Instance();
    // Registration depends on the element being present, not on the ad having content for it: a
    // headline element is registered even when the ad's headline is empty.
    Register(ads, NativeAdComponentType::Image, image);
    Register(ads, NativeAdComponentType::AdChoices, adChoices);
    Register(ads, NativeAdComponentType::HeadlineText, headline);
    Register(ads, NativeAdComponentType::CTA, callToAction);
    Register(ads, NativeAdComponentType::AdvertiserText, advertiser);
    Register(ads, NativeAdComponentType::Icon, icon);
}
