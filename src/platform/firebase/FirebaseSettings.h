// FirebaseSettings: what the app tells the services' stand-ins at start —
// where the data directory is and where the remote values come from (the
// command line's --remote-config PATH|URL).
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "firebase/SandboxSettings.h"

namespace engine::firebase {

struct FirebaseSettings {
    // analytics/events.ndjson is written under it; empty: events stay in memory.
    std::filesystem::path dataDirectory;
    // A file path, or http://HOST:PORT/PATH; empty: the resource
    // "Settings/RemoteConfig" (content/Settings/RemoteConfig.json).
    std::string remoteConfigSource;
    // The stand-ins' behaviour; none: read the resource "Settings/FirebaseSandbox".
    std::optional<SandboxSettings> sandbox;
};

}  // namespace engine::firebase
