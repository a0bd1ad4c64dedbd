// MainController: the first link of the start-up chain, a kept single
// instance of the start-up scene. It starts the plug-in services, waits for
// their remote-fetch-done signal, then starts the ads, sets up the MREC view,
// takes the game's remote settings into the profile and hands over to the
// service hub. The native-ad panels toggle the MREC through it; it saves the
// game on pause and quit.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/Singleton.h"

class MainController : public engine::SingleInstance<MainController> {
public:
    // Authored (StartUpSettings).
    bool isRussia = false;
    std::string MRecAdUnitId;

    bool isMRecShowing = false;
    // The remote rate strings split at "_".
    std::vector<std::string> listConfigRate;
    std::vector<std::string> listRateInterAoa;

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void ToggleMRecVisibility();
    // Copies the game's custom remote values into the profile and rebuilds
    // the back-key and start-up ad lists from it.
    void UseDataConfig();

    // "1_3_x_5" → 1, 3, 5; a piece that is not a whole number is skipped
    // with a warning that starts with `what`.
    static std::vector<int> ParseNumberList(std::string_view text, std::string_view what);
    static std::vector<std::string> Split(std::string_view text, char separator);

private:
    void OnRemoteFetchDone();
    void InitMRec();
};
