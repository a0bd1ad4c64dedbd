// NorvCommon: a product build turns every debug switch off, and the
// connectivity monitor probes its address (only 127.0.0.1 here) at its interval.
#include <httplib.h>

#include <thread>

#include "AdsFixture.h"
#include "services/NorvCommonHooks.h"

namespace {

// Drives the NorvCommon singleton first through its hooks and then through its connectivity check.
// The second test serves HTTP from a thread of its own while the test thread steps engine frames
// until connectionResult changes. Settings live in static NorvConfig fields, so that test sets its
// switches and address before it forces a check.
class AdsNorvCommonTest : public AdsFixture {};

TEST_F(AdsNorvCommonTest, InitialiseCopiesTheAuthoredSwitchesAndHooksTheHub) {
    NorvCommon::InstallHooks();
    NorvCommonHooks::InitializeCommon();
    NorvCommon* common = NorvCommon::Instance();
    ASSERT_TRUE(common->initialized());
    EXPECT_EQ(NorvConfig::EnableNetworkReachable,
              common->commonSettings.EnableCheckNetworkReachability);
    NorvCommonHooks::SetConnectivity({true, true, 42});
    EXPECT_EQ(NorvCommonHooks::GetConnectivity().IntervalCheckInternetConnection, 42);
    ASSERT_NE(common->PopupLoading(), nullptr);
    ASSERT_NE(common->NoVideoToast(), nullptr);
    NorvCommonHooks::Clear();
}

TEST_F(AdsNorvCommonTest, TheMonitorReportsALocalServerAndAClosedPort) {
    httplib::Server server;
    server.Get("/", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("ok", "text/plain");
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { server.listen_after_bind(); });

    NorvCommon* common = NorvCommon::Instance();
    common->Initialize();
    NorvConfig::EnableNetworkReachable = NorvConfig::EnableInternetConnection = true;
    NorvConfig::DomainsCheckInternet = {"http://127.0.0.1:" + std::to_string(port) + "/"};
    // Starts from a result other than Working, so the loop below ends early only when a probe
    // succeeded.
    common->connectionResult = ConnectionResult::CannotReachInternet;
    common->ForceCheckInternetConnection();
    // The server answers in real time on another thread, so each round also sleeps; 200 rounds of
    // 5 ms give it at least a second.
    for (int i = 0; i < 200 && common->connectionResult != ConnectionResult::Working; ++i) {
        engine().StepFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(common->connectionResult, ConnectionResult::Working);
    EXPECT_TRUE(common->IsInternetAvailability());
    // stop() must come before join(), since the thread sits in listen_after_bind until then.
    server.stop();
    serving.join();

    NorvConfig::DomainsCheckInternet = {"http://127.0.0.1:" + std::to_string(port) + "/"};
    common->ForceCheckInternetConnection();
    for (int i = 0; i < 400 && common->connectionResult == ConnectionResult::Working; ++i) {
        engine().StepFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(common->connectionResult, ConnectionResult::CannotReachInternet);

    // No check is forced here: advancing 1.1 s has to be enough for the monitor to notice by
    // itself.
    engine::Device::SetInternetReachable(false);
    engine().Advance(1.1f);
    EXPECT_EQ(common->connectionResult, ConnectionResult::NetworkCardDisabled);
}

}  // namespace
