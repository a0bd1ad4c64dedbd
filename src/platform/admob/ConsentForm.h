// ConsentForm: the privacy form the consent module loaded. It can be shown
// once; `dismissed` runs when the user closed it (with an error when it
// could not be shown).
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine::admob {

// Form and consent-update error codes.
namespace FormErrorCode {
constexpr int INTERNAL_ERROR = 1;
constexpr int INTERNET_ERROR = 2;
constexpr int INVALID_OPERATION = 3;
constexpr int TIME_OUT = 4;
}  // namespace FormErrorCode

struct FormError {
    int code = FormErrorCode::INTERNAL_ERROR;
    std::string message;
};

using FormDismissed = std::function<void(std::optional<FormError>)>;

class ConsentForm {
public:
    virtual ~ConsentForm() = default;
    virtual void Show(FormDismissed dismissed) = 0;
};

}  // namespace engine::admob
