// MaxDriverCommand: the automation driver's commands for the AppLovin MAX
// sandbox.
//   {"cmd":"ads.applovin"}                                the sandbox's state
//   {"cmd":"ads.applovin","unit":U,"set":{"fillRate":0}}  change one unit (or,
//                                                         without "unit", all)
//   {"cmd":"ads", …}   the same for every network's sandbox at once (the
//                      AdMob sandbox registers the same forwarder)
// A set member is a unit setting or a sandbox-wide one (see README.md).
#pragma once

namespace engine {
class Driver;
}

namespace engine::applovin {

void RegisterMaxDriverCommands(Driver& driver);

}  // namespace engine::applovin
