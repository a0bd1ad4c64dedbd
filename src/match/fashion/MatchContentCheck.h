// MatchContentCheck: the match's content: its pictures (the list
// tools/match_art writes), the start animation's two clips and every sprite
// they name, and the comment feed's texts and reaction icons.
#pragma once

#include "resources/ContentCheckRun.h"

class MatchContentCheck {
public:
    static constexpr const char* ART_LIST = "Match/MatchArt";
    static constexpr const char* COMMENTS = "Match/Comments";

    static void Run(engine::ContentCheckRun& run);
};
