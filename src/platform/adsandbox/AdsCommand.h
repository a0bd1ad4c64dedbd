// AdsCommand: the driver's "ads" command, shared by both sandbox networks.
// It forwards to "ads.admob" and "ads.applovin" (whichever are registered):
// a dry run on every network first, so that an unknown member or unit
// refuses the whole request, then the real run.
#pragma once

namespace engine {

class Driver;

// Registers "ads"; each network's registration calls it, the last one wins.
void RegisterAdsCommand(Driver& driver);

}  // namespace engine
