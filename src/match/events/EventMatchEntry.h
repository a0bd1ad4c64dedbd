// EventMatchEntry: how an event screen starts its match — the topic, the
// event whose score the match adds to, then the match's start. Until the
// match screens offer their own entry, the match state is set here and the
// dress-up scene loads behind the loading bar.
#pragma once

#include <functional>

#include "core/FashionEventConfig.h"

class EventMatchEntry {
public:
    // Replaces the start (the match's own entry); empty restores the default.
    using StartFn = std::function<void(int topicIndex, FashionEventType eventType)>;
    static void SetStart(StartFn start);

    static void Start(int topicIndex, FashionEventType eventType);
};
