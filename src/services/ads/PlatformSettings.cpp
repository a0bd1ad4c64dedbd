/*
 * Finds a platform's entry by linear search; the returned pointer goes into the caller's `list`
 * and lasts no longer than its elements.
 */
#include "services/ads/PlatformSettings.h"

const PlatformSettings* PlatformSettings::FindAndroid(const std::vector<PlatformSettings>& list) {
    for (const PlatformSettings& entry : list) {
        if (entry.platform == ANDROID) return &entry;
    }
    return nullptr;
}
