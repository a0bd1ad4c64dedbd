// DecorContentCheck: the content the decor screens read — the decor
// catalogue with every picture it names, the item cells' unlock conditions,
// the decor controls, and the room with every part's variants and icons.
#pragma once

#include "resources/ContentCheckRun.h"

class DecorContentCheck {
public:
    // The pictures of the decor screens' own controls.
    static const char* const CONTROLS[];
    static void Run(engine::ContentCheckRun& run);
};
