// AnalyticsLimits: the analytics service's rules for names and sizes, applied
// as the service applies them. Names are 1 to 40 letters, digits and
// underscores starting with a letter, and never start with a reserved prefix;
// an event keeps at most 25 parameters; text values are at most 100
// characters. A bad parameter (or one past the 25th) is dropped and the event
// gets an error parameter naming the first problem instead.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "firebase/AnalyticsService.h"

namespace engine::firebase {

class AnalyticsLimits {
public:
    static constexpr std::size_t MAX_NAME_LENGTH = 40;
    static constexpr std::size_t MAX_PARAMETERS = 25;
    static constexpr std::size_t MAX_TEXT_LENGTH = 100;
    static constexpr std::size_t MAX_USER_PROPERTY_NAME_LENGTH = 24;
    static constexpr std::size_t MAX_USER_PROPERTY_VALUE_LENGTH = 36;

    // Added by the service itself when it dropped something; the reserved
    // prefix keeps them apart from the game's own parameters.
    static constexpr const char* ERROR_PARAMETER = "firebase_error";
    static constexpr const char* ERROR_VALUE_PARAMETER = "firebase_error_value";
    enum ErrorCode : int {
        INVALID_PARAMETER_NAME = 3,
        PARAMETER_VALUE_TOO_LONG = 4,
        TOO_MANY_PARAMETERS = 5,
        PARAMETER_NAME_TOO_LONG = 6,
    };

    // Why `name` cannot be used, or none when it can.
    static std::optional<std::string> NameProblem(std::string_view name,
                                                  std::size_t maxLength = MAX_NAME_LENGTH);
    // The parameters the service keeps, in order; one line per dropped
    // parameter goes to `problems`.
    static AnalyticsParameters Apply(AnalyticsParameters parameters,
                                     std::vector<std::string>& problems);
    // Characters (code points) of UTF-8 text.
    static std::size_t TextLength(std::string_view text);
};

}  // namespace engine::firebase
