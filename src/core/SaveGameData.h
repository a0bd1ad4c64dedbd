// SaveGameData: the save-game record, JSON under "SaveGameData". Its one
// flag tells the start-up ad rule whether this install has already shown an
// app-open ad at a first launch.
#pragma once

struct SaveGameData {
    bool IsPlayFirstTime = false;

    template <class V>
    void Fields(V& v) {
        v("IsPlayFirstTime", IsPlayFirstTime);
    }
};
