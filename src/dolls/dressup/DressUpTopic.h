// DressUpTopic: the topic a visit to the dress-up screen dresses from, whose
// catalogue the look's item ids count in. A match dresses in the match's
// topic. Otherwise a try-on or an edited saved doll dresses in her own
// topic when her record keeps one; any other visit in the last match's
// topic, or the default one.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/FashionEventConfig.h"

class DressUpTopic {
public:
    // Installed by the match: whether the scene now being built becomes a match.
    static std::function<bool()>& matchPending();

    static std::optional<FashionEventModelData> ForVisit();
    // Where the topic named `eventName` stands in the topic list; -1 when it is not there.
    static int IndexOf(const std::string& eventName);
    // The topic at `index` of the topic list, or none.
    static std::optional<FashionEventModelData> At(int index);
};
