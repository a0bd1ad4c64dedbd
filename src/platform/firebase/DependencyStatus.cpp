/*
 * Converts dependency statuses to and from text by scanning one shared table, so the log name and
 * the settings spelling of a status stay side by side.
 */
#include "firebase/DependencyStatus.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace engine::firebase {

namespace {

struct StatusNames {
    DependencyStatus status;
    const char* name;
    const char* setting;
};

// A new enumerator needs a row here. Without one, both lookups fall through to the texts of
// UnavailableOther and no settings text parses to it.
constexpr StatusNames NAMES[] = {
    {DependencyStatus::Available, "Available", "available"},
    {DependencyStatus::UnavailableDisabled, "UnavailableDisabled", "unavailable_disabled"},
    {DependencyStatus::UnavailableInvalid, "UnavailableInvalid", "unavailable_invalid"},
    {DependencyStatus::UnavailableMissing, "UnavailableMissing", "unavailable_missing"},
    {DependencyStatus::UnavailablePermission, "UnavailablePermission", "unavailable_permission"},
    {DependencyStatus::UnavailableUpdating, "UnavailableUpdating", "unavailable_updating"},
    {DependencyStatus::UnavailableUpdaterequired, "UnavailableUpdaterequired",
     "unavailable_update_required"},
    {DependencyStatus::UnavailableOther, "UnavailableOther", "unavailable_other"},
};

}  // namespace

const char* DependencyStatusName(DependencyStatus status) {
    for (const auto& n : NAMES) {
        if (n.status == status) return n.name;
    }
    return "UnavailableOther";
}

const char* DependencyStatusSetting(DependencyStatus status) {
    for (const auto& n : NAMES) {
        if (n.status == status) return n.setting;
    }
    return "unavailable_other";
}

std::optional<DependencyStatus> ParseDependencyStatus(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    for (const auto& n : NAMES) {
        // Only the settings spelling is compared: "Unavailable_Other" matches once lowered, but
        // the log name "UnavailableOther" has no underscore and gives nullopt.
        if (lower == n.setting) return n.status;
    }
    return std::nullopt;
}

}  // namespace engine::firebase
