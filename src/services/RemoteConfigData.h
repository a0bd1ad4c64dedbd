// RemoteConfigData: the game's ad-timing record, authored in the game config
// and updated from the remote game keys by RemoteConfigController. Only
// tabAdEnable and levelStartTabInter are read by a feature (the dress-up tab
// interstitial); the others are kept up to date for the ad side.
#pragma once

struct RemoteConfigData {
    int interTimestep = 20;
    int interVideoTimestep = 20;
    int interOpenAppAdTimestep = 20;
    int interFirstShowSecond = 20;
    int interFirstShowLevel = 3;
    int levelStartTabInter = 2;
    bool bannerEnable = true;
    bool tabAdEnable = true;

    template <class V>
    void Fields(V& v) {
        v("interTimestep", interTimestep);
        v("interVideoTimestep", interVideoTimestep);
        v("interOpenAppAdTimestep", interOpenAppAdTimestep);
        v("interFirstShowSecond", interFirstShowSecond);
        v("interFirstShowLevel", interFirstShowLevel);
        v("levelStartTabInter", levelStartTabInter);
        v("bannerEnable", bannerEnable);
        v("tabAdEnable", tabAdEnable);
    }
};
