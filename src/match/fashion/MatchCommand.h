// MatchCommand: the driver's "match" command. It answers where the match
// stands: the matchmaking popup (opponent, topic, whether Start shows), the
// match screen (stage, both scores once drawn, the result), the chest
// (open, win, coin reward, what was collected) and the chest room (keys
// left, prizes shown).
#pragma once

namespace engine {
class Driver;
}

class MatchCommand {
public:
    static void Register(engine::Driver& driver);
};
