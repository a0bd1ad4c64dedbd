// ServicesContentCheck: the settings the services read: the ad networks'
// settings, the build switches, the mod settings, the game config, and the
// sandbox stand-ins' files under Settings/ (remote values, analytics, ads).
#pragma once

#include <vector>

#include "resources/ContentCheckRun.h"

class ServicesContentCheck {
public:
    static constexpr const char* ADS_SANDBOX = "Settings/AdsSandbox";
    static constexpr const char* FIREBASE_SANDBOX = "Settings/FirebaseSandbox";
    static constexpr const char* REMOTE_VALUES = "Settings/RemoteConfig";

    static std::vector<engine::ContentProblem> Run();
    static void Run(engine::ContentCheckRun& run);
};
