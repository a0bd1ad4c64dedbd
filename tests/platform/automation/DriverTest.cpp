#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "automation/Driver.h"
#include "device/Device.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"

using namespace engine;
using Json = nlohmann::json;

namespace {

// Writes to the store when the app pauses and quits, as the game's managers do.
struct SavesOnExit : Component {
    void OnApplicationPause(bool paused) override {
        if (paused) Engine::Get().store().SetInt("pausedSaves", Engine::Get().store().GetInt("pausedSaves") + 1);
    }
    void OnApplicationQuit() override { Engine::Get().store().SetString("SaveGameData", "{}"); }
};

class DriverTest : public ::testing::Test {
protected:
    DriverTest() : driver(engine) {
        engine.scenes().Register(0, "start_scene", [] { GameObject::Create("root")->AddComponent<SavesOnExit>(); });
        engine.scenes().Register(2, "home_scene", [] {});
        engine.Boot(0);
    }
    Json Send(const std::string& line) { return Json::parse(driver.ExecuteLine(line)); }
    Engine engine;
    Driver driver;
};

}  // namespace

TEST_F(DriverTest, BuiltinCommandsAnswerWithTheirState) {
    EXPECT_EQ(Send(R"({"cmd":"scene"})")["name"], "start_scene");
    EXPECT_EQ(Send(R"({"cmd":"advance","seconds":0.5})")["frames"], 30);
    EXPECT_EQ(Send(R"({"cmd":"frames","count":3})")["frame"], 33);
    EXPECT_TRUE(Send(R"({"cmd":"setpref","key":"keyCoin","int":250})")["ok"]);
    EXPECT_TRUE(Send(R"({"cmd":"setpref","key":"keyUsername","string":"Mia"})")["ok"]);
    Json coin = Send(R"({"cmd":"pref","key":"keyCoin"})");
    EXPECT_EQ(coin["value"], 250);
    EXPECT_EQ(coin["type"], "int");
    EXPECT_FALSE(Send(R"({"cmd":"pref","key":"nothing"})")["exists"]);
    EXPECT_EQ(Send(R"({"cmd":"prefs"})")["prefs"]["keyUsername"], "Mia");
    EXPECT_EQ(Send(R"({"cmd":"clock","local":"2026-03-05T09:00:00"})")["local"], "2026-03-05T09:00:00");
    EXPECT_EQ(engine.clock().Local().hour, 9);
    EXPECT_FALSE(Send(R"({"cmd":"network","online":false})")["online"]);
    EXPECT_FALSE(Device::IsInternetReachable());
    Device::SetInternetReachable(true);
}

TEST_F(DriverTest, BadRequestsAnswerAnErrorAndTheRunGoesOn) {
    const char* bad[] = {
        "not json", "[1,2]", R"({"nocmd":1})", R"({"cmd":"teleport"})", R"({"cmd":"advance"})",
        R"({"cmd":"advance","seconds":-1})", R"({"cmd":"advance","seconds":1e12})", R"({"cmd":"frames","count":1.5})",
        R"({"cmd":"setpref","key":"k"})", R"({"cmd":"setpref","key":"k","int":99999999999})",
        R"({"cmd":"clock","local":"2026-13-40T99:00"})", R"({"cmd":"pref"})",
    };
    for (const char* line : bad) {
        Json answer = Send(line);
        EXPECT_FALSE(answer["ok"]) << line;
        EXPECT_TRUE(answer["error"].is_string()) << line;
    }
    EXPECT_TRUE(Send(R"({"cmd":"scene"})")["ok"]);
    EXPECT_EQ(driver.ExecuteLine("   "), "");
}

TEST_F(DriverTest, EndOfInputQuitsWithThePauseAndQuitWrites) {
    std::istringstream in("{\"cmd\":\"advance\",\"seconds\":0.1}\n{\"cmd\":\"scene\"}\n");
    std::ostringstream out;
    driver.Run(in, out);
    std::string written = out.str();
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 2);
    EXPECT_TRUE(driver.finished());
    EXPECT_TRUE(engine.quitRequested());
    EXPECT_EQ(engine.store().GetInt("pausedSaves"), 1);
    EXPECT_EQ(engine.store().GetString("SaveGameData"), "{}");
}

TEST_F(DriverTest, QuitCommandStopsReadingAndModulesCanAddCommands) {
    driver.Register("echo", [](const Driver::Json& req, Driver::Json& ans) -> std::string {
        ans["said"] = req.value("text", "");
        return {};
    });
    std::istringstream in("{\"cmd\":\"echo\",\"text\":\"hi\"}\n{\"cmd\":\"quit\"}\n{\"cmd\":\"scene\"}\n");
    std::ostringstream out;
    driver.Run(in, out);
    EXPECT_EQ(out.str(), "{\"ok\":true,\"said\":\"hi\"}\n{\"ok\":true}\n");
}
