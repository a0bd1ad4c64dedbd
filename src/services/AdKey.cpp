/*
 * Builds a set of ad-unit ids either from remote text or from platform settings, and merges one
 * set over another. Overlay lets a partial remote set replace just the ids it names, with the
 * platform's ids as the base.
 */
#include "services/AdKey.h"

#include "json/RecordJson.h"
#include "services/ads/PlatformSettings.h"

AdKey AdKey::Parse(std::string_view text, std::string_view documentName) {
    AdKey key;
    // A failed read throws, so the caller never receives a partly filled key; the document's name
    // in the message tells which text was bad.
    if (!engine::FromJson(text, key, documentName)) {
        throw std::runtime_error(std::string(documentName) +
                                 " is not a JSON object of ad-unit ids");
    }
    return key;
}

AdKey AdKey::FromPlatform(const PlatformSettings& p) {
    AdKey ids;
    // Banners carry a single id, while the other formats carry three.
    ids.banner_id = p.idBanner.id;
    ids.interstitial_id = p.idInterstitial.id;
    ids.interstitial_id2 = p.idInterstitial.id2;
    ids.interstitial_id3 = p.idInterstitial.id3;
    ids.rewarded_id = p.idRewarded.id;
    ids.rewarded_id2 = p.idRewarded.id2;
    ids.rewarded_id3 = p.idRewarded.id3;
    ids.app_open_id = p.idAppOpen.id;
    ids.app_open_id2 = p.idAppOpen.id2;
    ids.app_open_id3 = p.idAppOpen.id3;
    ids.native_id = p.idNative.id;
    ids.native_id2 = p.idNative.id2;
    ids.native_id3 = p.idNative.id3;
    return ids;
}

void AdKey::Overlay(const AdKey& other) {
    // Empty means no override, so a remote text cannot clear an id. Ours "a" with other "" stays
    // "a"; with other "b" it becomes "b".
    auto take = [](std::string& field, const std::string& value) {
        if (!value.empty()) field = value;
    };
    take(banner_id, other.banner_id);
    take(interstitial_id, other.interstitial_id);
    take(interstitial_id2, other.interstitial_id2);
    take(interstitial_id3, other.interstitial_id3);
    take(rewarded_id, other.rewarded_id);
    take(rewarded_id2, other.rewarded_id2);
    take(rewarded_id3, other.rewarded_id3);
    take(app_open_id, other.app_open_id);
    take(app_open_id2, other.app_open_id2);
    take(app_open_id3, other.app_open_id3);
    take(native_id, other.native_id);
    take(native_id2, other.native_id2);
    take(native_id3, other.native_id3);
}
