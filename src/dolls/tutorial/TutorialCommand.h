// TutorialCommand: the driver's "tutorial" command, so a script can walk the
// first play: the two counters, the dress-up panel on show, and every
// tutorial panel and tip dialog on screen with its target and rectangle.
#pragma once

namespace engine {
class Driver;
}

class TutorialCommand {
public:
    static void Register(engine::Driver& driver);
};
