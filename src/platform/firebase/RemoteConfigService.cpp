/*
 * Gives the fixed texts for the fetch enums. The switches have no default, so a compiler can warn
 * about an enumerator without a case. The return behind each switch serves values outside the enum
 * and picks the failing text: "Faulted", "Failure" or "Error".
 */
#include "firebase/RemoteConfigService.h"

namespace engine::firebase {

const char* FetchTaskStateName(FetchTaskState state) {
    switch (state) {
        case FetchTaskState::Completed:
            return "Completed";
        case FetchTaskState::Faulted:
            return "Faulted";
        case FetchTaskState::Cancelled:
            return "Cancelled";
    }
    return "Faulted";
}

const char* LastFetchStatusName(LastFetchStatus status) {
    switch (status) {
        case LastFetchStatus::Success:
            return "Success";
        case LastFetchStatus::Failure:
            return "Failure";
        case LastFetchStatus::Pending:
            return "Pending";
    }
    return "Failure";
}

const char* FetchFailureReasonName(FetchFailureReason reason) {
    switch (reason) {
        case FetchFailureReason::Invalid:
            return "Invalid";
        case FetchFailureReason::Throttled:
            return "Throttled";
        case FetchFailureReason::Error:
            return "Error";
    }
    return "Error";
}

}  // namespace engine::firebase
