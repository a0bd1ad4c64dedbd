// MatchScreen: turns scene 1's dress-up screen into the match screen when a
// match was entered: the dress-up tab controller gives way to a
// DollDecoreController (taking over its tab bar, grid and doll), and the
// match's parts are added: the switch and submit buttons, the opponent's
// doll, the countdown, the score block, the comment feed, the winner
// banner, the home button, the particle layer and the chest's holder.
#pragma once

namespace engine {
class Scene;
}

class DollDecoreController;

class MatchScreen {
public:
    // Set by every match entry; the next scene 1 becomes a match.
    static bool& pending();
    // Does nothing unless a match is pending and the scene has a dress-up screen.
    static DollDecoreController* Attach(engine::Scene& scene);
};
