/*
 * Runs the start-up chain from one signal: Start launches the services and subscribes, and
 * OnRemoteFetchDone then brings up the ads, the MREC view, the profile settings and the hub in
 * that order. UseDataConfig writes remote values to the profile first and reads the rate strings
 * back from it, so a string stored earlier still fills the lists when the remote has none. Split
 * and ParseNumberList turn those strings into the lists.
 */
#include "services/MainController.h"

#include <charconv>

#include "core/DataManager.h"
#include "core/UserData.h"
#include "log/Debug.h"
#include "services/AdManager.h"
#include "services/GameServiceController.h"
#include "services/MRecAdView.h"
#include "services/NorvMOD.h"

using engine::Debug;

void MainController::Awake() {
    ClaimInstance(true);
}

void MainController::Start() {
    Debug::Log("Init Main Controller");
    NorvMOD* services = NorvMOD::Instance();
    if (!services) return;
    services->Initialize();
    // The signal can arrive after this object is gone, so the handler holds a Ref and checks it.
    engine::Ref<MainController> self(this);
    // Nothing to do when the services report in; the fetch-done signal matters.
    services->OnFirebaseInitializedEvent.Subscribe([](bool) {});
    services->OnRemoteFetchDoneEvent.Subscribe([self] {
        if (MainController* main = self.get()) main->OnRemoteFetchDone();
    });
}

void MainController::OnRemoteFetchDone() {
    // The region is set first so that it is in place when the ads start. The profile is filled
    // before the hub is called, because the hub goes on to load the home scene.
    AdManager::Get().SetRegionBuild(isRussia);
    AdManager::Get().Initialize();
    InitMRec();
    UseDataConfig();
    if (GameServiceController* hub = GameServiceController::Instance())
        hub->InitFirebaseGameService();
}

void MainController::InitMRec() {
    // The handlers are attached before Create, because the view loads by itself once created and
    // an early event would be missed.
    MRecAdView& mrec = MRecAdView::Get();
    mrec.OnLoaded.Subscribe([] { Debug::Log("MRec ad loaded"); });
    mrec.OnLoadFailed.Subscribe([](const std::string& errorCode) {
        Debug::Log("MRec ad failed to load with error code: " + errorCode);
    });
    mrec.OnClicked.Subscribe([] { Debug::Log("MRec ad clicked"); });
    mrec.OnRevenuePaid.Subscribe([] { Debug::Log("MRec ad revenue paid"); });
    mrec.Create(MRecAdUnitId);
}

void MainController::ToggleMRecVisibility() {
    // The flag records the last request, not what the view reports, so showing or hiding the view
    // elsewhere would put it out of step.
    if (isMRecShowing) {
        MRecAdView::Get().Hide();
    } else {
        MRecAdView::Get().Show();
    }
    isMRecShowing = !isMRecShowing;
}

// Keeps empty pieces: "1__3" gives "1", "" and "3", and an empty text gives one empty piece, so
// the result is never empty.
std::vector<std::string> MainController::Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find(separator, start);
        pieces.emplace_back(text.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return pieces;
}

std::vector<int> MainController::ParseNumberList(std::string_view text, std::string_view what) {
    std::vector<int> numbers;
    for (const std::string& piece : Split(text, '_')) {
        int value = 0;
        auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // Both checks are needed: from_chars reads the 5 of "5x" without an error but stops before
        // the x. An empty piece or a number too large for int fails through ec.
        if (ec != std::errc() || end != piece.data() + piece.size()) {
            Debug::LogWarning(std::string(what) + " skips \"" + piece.substr(0, 40) +
                              "\": not a whole number");
            continue;
        }
        numbers.push_back(value);
    }
    return numbers;
}

void MainController::UseDataConfig() {
    NorvMOD* services = NorvMOD::Instance();
    const NorvRemoteConfig* remote = services ? services->RemoteConfig() : nullptr;
    auto boolean = [remote](const char* key) { return remote && remote->GetBoolCustomConfig(key); };
    // An absent (or empty) text leaves the profile's stored one.
    auto text = [remote](const char* key, void (*store)(std::string_view)) {
        if (!remote) return;
        if (auto value = remote->GetStringCustomConfig(key); value && !value->empty())
            store(*value);
    };
    UserData::showRate(boolean("show_rate"));
    text("config_rate", &UserData::configRate);
    UserData::nativeExit(boolean("native_exit"));
    UserData::nativeRate(boolean("native_rate"));
    UserData::nativeExitGameplay(boolean("native_exit_gameplay"));
    text("rate_inter_aoa", &UserData::rateInterAoa);
    UserData::openApp(boolean("open_app"));
    UserData::interFlash(boolean("inter_flash"));
    UserData::showChristmasFirstTime(boolean("show_christmas_first_time"));

    DataManager& data = DataManager::Instance();
    const std::string configRate = UserData::configRate();
    // The text list keeps the pieces that the number list drops: for "1_x_5" it has three entries
    // and the other two, so their indexes need not match.
    listConfigRate = Split(configRate, '_');
    data.listConfigRateTap = ParseNumberList(configRate, "=>> Remote rate");
    for (int n : data.listConfigRateTap) Debug::Log("=>> Remote rate: " + std::to_string(n));

    const std::string rateInterAoa = UserData::rateInterAoa();
    listRateInterAoa = Split(rateInterAoa, '_');
    data.listRateInterAoa = ParseNumberList(rateInterAoa, "=>> rate inter aoa");
    for (int n : data.listRateInterAoa) Debug::Log("=>> rate inter aoa: " + std::to_string(n));
}

void MainController::OnApplicationPause(bool paused) {
    if (paused) DataManager::Instance().SaveAllData();
}

void MainController::OnApplicationQuit() {
    DataManager::Instance().SaveAllData();
}
