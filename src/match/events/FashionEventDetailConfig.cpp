/*
 * Looks up an event's schedule by type and spells the type's name.
 */
#include "match/events/FashionEventDetailConfig.h"

FashionEventDetailConfig FashionEventScheduleConfig::Get(FashionEventType type) const {
    for (const FashionEventDetailConfig& e : listEvents) {
        // The first match wins; later duplicates are ignored.
        if (e.eventType == type) return e;
    }
    FashionEventDetailConfig fallback;
    // The defaults say wedding, so the requested type must be written in.
    fallback.eventType = type;
    return fallback;
}

const char* FashionEventTypeName(FashionEventType type) {
    switch (type) {
        case FashionEventType::wedding:
            return "wedding";
        case FashionEventType::halloween:
            return "halloween";
        case FashionEventType::christmas:
            return "christmas";
    }
    return "wedding";
}
