// DependencyStatus: what the services' app dependency check answers. Only
// Available lets the game use the services; every other value has a name for
// the log line that says why not.
#pragma once

#include <optional>
#include <string_view>

namespace engine::firebase {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdaterequired,
    UnavailableOther,
};

// "Available", "UnavailableOther", ...: the name the log lines show.
const char* DependencyStatusName(DependencyStatus status);

// The settings' spelling: "available", "unavailable_other", ... (any case).
std::optional<DependencyStatus> ParseDependencyStatus(std::string_view text);
const char* DependencyStatusSetting(DependencyStatus status);

}  // namespace engine::firebase
