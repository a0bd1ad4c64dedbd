// DataManager: the save-game record and the two lists the game takes from the
// remote configuration at start-up (the back-key counts that offer the rate
// popup, the start-up ad shares). Made on first use for the running engine
// and kept until it ends; start-up, the back key and the pause and quit
// saves use it.
#pragma once

#include <vector>

#include "core/SaveGameData.h"

namespace engine {
class Engine;
}

class DataManager {
public:
    static DataManager& Instance();
    // Loads (or creates) the profile's and the save-game's documents and
    // writes both back.
    explicit DataManager(engine::Engine& engine);

    SaveGameData SaveGameData_;
    std::vector<int> listConfigRateTap{1, 3, 5, 10, 20};
    std::vector<int> listRateInterAoa{50, 50};

    // Replaces the record when one is given, then writes it.
    void SaveGame(const SaveGameData* record);
    void SaveAllData() { SaveGame(nullptr); }
    // The profile facade keeps no fields of its own: its document is "{}".
    void SaveUserData();
};
