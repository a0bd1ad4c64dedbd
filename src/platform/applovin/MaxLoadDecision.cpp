/*
 * Works out the fate of one load without waiting or sending anything: the caller gets a delay and,
 * on failure, an error to report after it. The checks form a chain in which the first that applies
 * decides; an empty error means the ad loads.
 */
#include "applovin/MaxLoadDecision.h"

#include <string>

#include "adsandbox/FillDraw.h"
#include "device/Device.h"

namespace engine::applovin {

namespace {

// Pairs the code's standard message with the sandbox's own reason. For unit "u1" without fill, the
// failure info reads "ad unit u1: no fill".
MaxErrorInfo Failure(int code, std::string_view unitId, const char* why) {
    MaxErrorInfo error;
    error.code = code;
    error.message = MaxErrorMessage(code);
    error.mediatedNetworkErrorMessage = std::string("Sandbox: ") + why;
    error.adLoadFailureInfo = "ad unit " + std::string(unitId) + ": " + why;
    return error;
}

float NonNegative(float seconds) {
    return seconds > 0.0f ? seconds : 0.0f;
}

}  // namespace

MaxLoadDecision MaxLoadDecision::For(const MaxSandboxSettings& settings, std::string_view unitId,
                                     MaxAdFormat format) {
    MaxLoadDecision decision;
    const MaxUnitSettings* unit = settings.FindUnit(unitId);
    // A format name in the settings that cannot be parsed gives no value, which equals no format,
    // so such a unit is refused like one of another format.
    auto unitFormat = unit ? ParseMaxAdFormat(unit->format) : std::nullopt;
    if (!unit || unitFormat != format) {
        decision.latencySeconds = NonNegative(settings.invalidUnitLatencySeconds);
        decision.error = Failure(MaxErrorCode::INVALID_AD_UNIT_ID, unitId,
                                 unit ? "the unit is of another format" : "no such ad unit");
        return decision;
    }
    // Applies to failures too: a load that gets no fill still takes the unit's latency to say so.
    decision.latencySeconds = NonNegative(unit->latencySeconds);
    // The order sets which error wins: offline hides a forced error. The fill draw stands last, so
    // loads that fail earlier take nothing from the seeded generator.
    if (!Device::IsInternetReachable()) {
        decision.error = Failure(MaxErrorCode::NO_NETWORK, unitId, "the device is offline");
    } else if (unit->errorCode != MaxUnitSettings::NO_FORCED_ERROR) {
        decision.error = Failure(unit->errorCode, unitId, "error forced by the settings");
    } else if (settings.allUnitsFail) {
        decision.error = Failure(MaxErrorCode::ALL_NETWORKS_FAILED, unitId, "every network failed");
    } else if (!adsandbox::DrawFill(unit->fillRate)) {
        decision.error = Failure(MaxErrorCode::NO_FILL, unitId, "no fill");
    }
    return decision;
}

}  // namespace engine::applovin
