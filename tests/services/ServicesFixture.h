// ServicesFixture: launches of the game's services on a headless engine. Each
// Launch is a new process as far as the services can tell: a new engine and
// hub, the key-value store the last launch left behind, the device clock at
// the given local time, the stand-ins configured from `sandbox` and a server
// file of remote values in a temporary directory. Log lines are captured.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "adjust/Attribution.h"
#include "adjust/SandboxAttribution.h"
#include "firebase/FirebaseServices.h"
#include "firebase/SandboxAnalytics.h"
#include "log/Debug.h"
#include "platform/storage/ScopedTempDir.h"
#include "resources/Resources.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "services/NorvAdjust.h"
#include "services/NorvMOD.h"
#include "storage/MemoryStore.h"
#include "storage/PlayerPrefs.h"

class ServicesFixture : public ::testing::Test {
protected:
    ServicesFixture() {
        NorvCommonHooks::Clear();
        WriteServer(R"({"interval_between_interstitial":"30","time_show_loading_ads":"1500"})");
    }
    ~ServicesFixture() override {
        engine_.reset();
        NorvCommonHooks::Clear();
    }

    void WriteServer(const std::string& json) { WriteBytes(dir / "remote.json", json); }

    // A new launch at `localTime`; the hub is not started yet.
    void Launch(const std::string& localTime = "2026-03-05T09:00:00") {
        auto store = std::make_unique<engine::MemoryStore>();
        if (engine_) {
            engine_->SetPaused(true);
            engine_->Quit();
            for (const auto& e : engine_->store().Entries()) {
                switch (e.type) {
                    case engine::KeyValueStore::ValueType::Int:
                        store->SetInt(e.key, e.intValue);
                        break;
                    case engine::KeyValueStore::ValueType::Float:
                        store->SetFloat(e.key, e.floatValue);
                        break;
                    case engine::KeyValueStore::ValueType::String:
                        store->SetString(e.key, e.stringValue);
                        break;
                }
            }
            engine_.reset();
        }
        if (beforeNextLaunch) {
            beforeNextLaunch(*store);
            beforeNextLaunch = nullptr;
        }
        engine::EngineOptions options;
        options.seed = 7;
        options.store = std::move(store);
        engine_ = std::make_unique<engine::Engine>(std::move(options));
        engine_->scenes().Register(0, "start_scene", [this] {
            if (!withAdjust) return;
            auto* adjust = engine::GameObject::Create("NorvAdjust")->AddComponent<NorvAdjust>();
            adjust->CustomAdjustEvents = adjustTokens;
        });
        engine_->Boot(0);
        EXPECT_TRUE(engine_->clock().SetLocalIso(localTime));
        engine::firebase::FirebaseSettings settings;
        settings.dataDirectory = dir.path();
        settings.remoteConfigSource = useContentServer ? "" : (dir / "remote.json").string();
        if (!useContentServer) settings.sandbox = sandbox;
        engine::firebase::FirebaseServices::Configure(settings);
        engine::adjust::Attribution::Configure({});
        fetchDoneCount = 0;
        firebaseInitialized.clear();
    }

    // Starts the hub as start-up does: Initialize, then subscribe.
    NorvMOD* StartHub() {
        NorvMOD* hub = NorvMOD::Instance();
        hub->Initialize();
        hub->OnRemoteFetchDoneEvent.Subscribe([this] { ++fetchDoneCount; });
        hub->OnFirebaseInitializedEvent.Subscribe(
            [this](bool ok) { firebaseInitialized.push_back(ok); });
        return hub;
    }
    // A launch with the hub started and given time to finish its start.
    NorvMOD* LaunchAndStart(const std::string& localTime = "2026-03-05T09:00:00",
                            float seconds = 1.5f) {
        Launch(localTime);
        NorvMOD* hub = StartHub();
        engine_->Advance(seconds);
        return hub;
    }

    std::shared_ptr<ModSettings> modSettings() {
        return engine::Resources::Load<ModSettings>(NorvMOD::MOD_SETTINGS_PATH);
    }
    engine::firebase::SandboxAnalytics& analytics() {
        return dynamic_cast<engine::firebase::SandboxAnalytics&>(
            engine::firebase::FirebaseServices::Analytics());
    }
    engine::adjust::SandboxAttribution& attribution() {
        return dynamic_cast<engine::adjust::SandboxAttribution&>(
            engine::adjust::Attribution::Service());
    }
    std::vector<std::string> EventNames() {
        std::vector<std::string> names;
        for (const auto& e : analytics().events()) names.push_back(e.name);
        return names;
    }
    engine::Engine& engine() { return *engine_; }

    ScopedTempDir dir;
    engine::LogCapture log;
    engine::firebase::SandboxSettings sandbox;
    // Edits the store between the last launch's quit and the next launch.
    std::function<void(engine::KeyValueStore&)> beforeNextLaunch;
    // Serve the authored content/Settings/RemoteConfig.json with the authored
    // sandbox settings instead of the test's server file and `sandbox`.
    bool useContentServer = false;
    bool withAdjust = false;
    std::vector<CustomAdjustEvent> adjustTokens;
    int fetchDoneCount = 0;
    std::vector<bool> firebaseInitialized;

private:
    std::unique_ptr<engine::Engine> engine_;
};
