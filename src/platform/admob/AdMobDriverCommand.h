// AdMobDriverCommand: the automation driver's commands for the AdMob sandbox.
//   {"cmd":"ads.admob"}                                   the sandbox's state
//   {"cmd":"ads.admob","unit":U,"set":{"fillRate":0}}     change one unit (or,
//                                                         without "unit", all)
//   {"cmd":"ads", …}   the same for every network's sandbox at once (the
//                      AppLovin sandbox registers the same forwarder)
// A set member is a unit setting or a sandbox-wide one (see README.md);
// "consentStatus" sets the consent module's current status.
#pragma once

namespace engine {
class Driver;
}

namespace engine::admob {

void RegisterAdMobDriverCommands(Driver& driver);

}  // namespace engine::admob
