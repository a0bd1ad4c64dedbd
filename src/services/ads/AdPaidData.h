// AdPaidData: one revenue report of a network. `Value` is in currency units
// for every network; `MicroValue` in millionths.
#pragma once

#include <string>

struct AdPaidData {
    double DefaultValue = 0.0;
    double Value = 0.0;
    double MicroValue = 0.0;
    std::string CurrencyCode;
    std::string Precision;
    std::string AdUnit;
    std::string Mediation;
};
