// AdTypeSettings: how one network serves one ad type. Only the Android order
// and weight are read: an order of 0 (order mode) or a weight of 0 (percent
// mode) takes the network out of that type.
#pragma once

struct AdTypeSettings {
    int adType = 0;
    int orderAndroid = 0;
    int orderiOS = 0;
    int orderWindows = 0;
    int weightAndroid = 0;
    int weightiOS = 0;
    int weightWindows = 0;
    int percentAndroid = 0;
    int percentiOS = 0;
    int percentWindows = 0;

    template <class V>
    void Fields(V& v) {
        v("adType", adType);
        v("orderAndroid", orderAndroid);
        v("orderiOS", orderiOS);
        v("orderWindows", orderWindows);
        v("weightAndroid", weightAndroid);
        v("weightiOS", weightiOS);
        v("weightWindows", weightWindows);
        v("percentAndroid", percentAndroid);
        v("percentiOS", percentiOS);
        v("percentWindows", percentWindows);
    }
};
