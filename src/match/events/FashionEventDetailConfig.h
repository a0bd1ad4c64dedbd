// The three timed fashion events' authored schedules and prices
// ("Config/FashionEventSchedule"), one per FashionEventType in its order.
#pragma once

#include <string>
#include <vector>

#include "core/FashionEventConfig.h"

struct FashionEventDetailConfig {
    FashionEventType eventType = FashionEventType::wedding;
    int hourStart = 10;          // local hour a new run starts
    int durationMinute = 2880;   // length of a run
    int spacingTimeMinute = 60;  // pause after a run before it may restart
    int joinTicketPrice = 1;
    int playDiamondPrice = 50;

    template <class V>
    void Fields(V& v) {
        v("eventType", eventType);
        v("hourStart", hourStart);
        v("durationMinute", durationMinute);
        v("spacingTimeMinute", spacingTimeMinute);
        v("joinTicketPrice", joinTicketPrice);
        v("playDiamondPrice", playDiamondPrice);
    }
};

struct FashionEventScheduleConfig {
    static constexpr const char* RESOURCE_PATH = "Config/FashionEventSchedule";
    std::vector<FashionEventDetailConfig> listEvents;

    template <class V>
    void Fields(V& v) {
        v("listEvents", listEvents);
    }

    // The event of `type`, or the defaults when it is not authored.
    FashionEventDetailConfig Get(FashionEventType type) const;
};

// The type's name as the store keys and events spell it ("wedding").
const char* FashionEventTypeName(FashionEventType type);
