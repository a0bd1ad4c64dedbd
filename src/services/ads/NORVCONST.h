// NORVCONST: the process-wide copies of the plug-in set's build switches,
// set by NorvCommon at start-up. A product build turns every debug switch off.
#pragma once

#include <string>

struct NORVCONST {
    static inline bool EnableProductBuild = false;
    static inline bool DisableAllDebugMode = false;
    static inline bool DisableAllDebugLog = false;
    static inline bool DisableInGameDebug = false;
    static inline std::string PolicyLink;
    static inline std::string PackageNameIOS;
};
