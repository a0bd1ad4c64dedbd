// AdLoadFailedData: why an ad failed to load, as the adapters report it.
#pragma once

#include <string>

struct AdLoadFailedData {
    std::string ErrorDomain;
    std::string ErrorCode;
    std::string ErrorMessage;
    std::string ErrorResponse;
    std::string InternetStatus;
};
