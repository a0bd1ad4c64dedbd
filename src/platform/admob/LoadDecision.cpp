/*
 * Decides the outcome of one ad request before any waiting is done. The unit and its format are
 * checked first, then a chain of conditions picks at most one error, the first that applies. A
 * decision without an error means the load succeeds.
 */
#include "admob/LoadDecision.h"

#include <string>

#include "adsandbox/FillDraw.h"
#include "device/Device.h"

namespace engine::admob {

namespace {

AdError Failure(int code, std::string message) {
    AdError error;
    error.code = code;
    error.message = std::move(message);
    return error;
}

// NaN also fails the comparison and becomes 0.
float NonNegative(float seconds) {
    return seconds > 0.0f ? seconds : 0.0f;
}

}  // namespace

LoadDecision LoadDecision::For(const AdMobSandboxSettings& settings, std::string_view unitId,
                               AdFormat format) {
    LoadDecision decision;
    const AdMobUnitSettings* unit = settings.FindUnit(unitId);
    auto unitFormat = unit ? ParseAdFormat(unit->format) : std::nullopt;
    // An unreadable format name parses to an empty optional, which equals no format, so it counts
    // as a mismatch.
    if (!unit || unitFormat != format) {
        decision.latencySeconds = NonNegative(settings.invalidUnitLatencySeconds);
        std::string why = unit ? "Ad unit doesn't match format: " : "Invalid ad unit id: ";
        decision.error = Failure(LoadErrorCode::INVALID_REQUEST, why + std::string(unitId));
        return decision;
    }
    decision.latencySeconds = NonNegative(unit->latencySeconds);
    // The order sets which error wins: offline with a forced error gives NETWORK_ERROR. The fill
    // draw comes last, so a request already failed doesn't reach the generator.
    if (settings.appId.empty()) {
        decision.error =
            Failure(LoadErrorCode::APP_ID_MISSING, LoadErrorMessage(LoadErrorCode::APP_ID_MISSING));
    } else if (!Device::IsInternetReachable()) {
        decision.error =
            Failure(LoadErrorCode::NETWORK_ERROR, LoadErrorMessage(LoadErrorCode::NETWORK_ERROR));
    } else if (unit->errorCode != AdMobUnitSettings::NO_FORCED_ERROR) {
        decision.error = Failure(unit->errorCode, LoadErrorMessage(unit->errorCode));
    } else if (settings.allUnitsFail) {
        decision.error = Failure(LoadErrorCode::NO_FILL, LoadErrorMessage(LoadErrorCode::NO_FILL));
    } else if (!adsandbox::DrawFill(unit->fillRate)) {
        decision.error = Failure(LoadErrorCode::NO_FILL, LoadErrorMessage(LoadErrorCode::NO_FILL));
    }
    return decision;
}

}  // namespace engine::admob
