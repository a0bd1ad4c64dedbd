// StartUpFixture: launches of the whole game on a headless engine, installed
// by the binary's own set-up (GameSetup) with scene 0 booted, the services'
// stand-ins configured from `sandbox` and a server file of remote values in a
// temporary directory (the authored remote values unless a test writes its
// own). Each Launch is a new process as far as the game can tell: a new
// engine with the store the last launch left behind. Log lines are captured.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/GameManagerData.h"
#include "core/GameScenes.h"
#include "firebase/FirebaseServices.h"
#include "firebase/SandboxAnalytics.h"
#include "home/GameSetup.h"
#include "log/Debug.h"
#include "platform/storage/ScopedTempDir.h"
#include "resources/Resources.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "services/ModSettings.h"
#include "services/NorvCommonHooks.h"
#include "services/NorvMOD.h"
#include "storage/MemoryStore.h"
#include "storage/PlayerPrefs.h"
#include "ui/UiAutomation.h"

class StartUpFixture : public ::testing::Test {
protected:
    // Start-up takes about 0.5 s of service answers, 0.2 s, then the 7 s bar.
    static constexpr float HOME_TIMEOUT_SECONDS = 20.0f;

    StartUpFixture() {
        NorvCommonHooks::Clear();
        sandbox.latencySeconds = 0.1f;
        auto authored = engine::Resources::LoadText("Settings/RemoteConfig");
        WriteServer(authored ? *authored : "{}");
    }
    ~StartUpFixture() override {
        engine_.reset();
        NorvCommonHooks::Clear();
    }

    void WriteServer(const std::string& json) { WriteBytes(dir / "remote.json", json); }

    // A new launch, booted; nothing has run yet. `beforeBoot` runs on the
    // new engine first (fakes, edited settings).
    void Launch(const std::function<void()>& beforeBoot = {}) {
        auto store = std::make_unique<engine::MemoryStore>();
        if (engine_) {
            engine_->SetPaused(true);
            engine_->Quit();
            for (const auto& e : engine_->store().Entries()) {
                if (reinstall) break;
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
        reinstall = false;
        engine::EngineOptions options;
        options.seed = 11;
        options.store = std::move(store);
        engine_ = std::make_unique<engine::Engine>(std::move(options));
        EXPECT_TRUE(engine_->clock().SetLocalIso("2026-03-05T09:00:00"));
        GameSetupOptions setup;
        setup.services.firebase.dataDirectory = dir.path();
        setup.services.firebase.remoteConfigSource = (dir / "remote.json").string();
        setup.services.firebase.sandbox = sandbox;
        setup.ads = ads;
        setup.boot = false;
        EXPECT_EQ(GameSetup::Install(*engine_, setup), "");
        if (beforeBoot) beforeBoot();
        GameSetup::Boot(*engine_);
    }

    // Steps frames until the home scene is active; false on a time-out.
    bool RunToHome(float timeout = HOME_TIMEOUT_SECONDS) {
        const double start = engine_->time().unscaledTime;
        while (activeScene() != GameScenes::HOME_SCENE) {
            if (engine_->time().unscaledTime - start > timeout) return false;
            engine_->StepFrames(1);
        }
        return true;
    }
    bool LaunchToHome(const std::function<void()>& beforeBoot = {}) {
        Launch(beforeBoot);
        return RunToHome();
    }

    // The authored plug-in settings of this engine, editable before boot.
    std::shared_ptr<ModSettings> modSettings() {
        return engine::Resources::Load<ModSettings>(NorvMOD::MOD_SETTINGS_PATH);
    }
    engine::firebase::SandboxAnalytics& analytics() {
        return dynamic_cast<engine::firebase::SandboxAnalytics&>(
            engine::firebase::FirebaseServices::Analytics());
    }
    std::vector<std::string> EventNames() {
        std::vector<std::string> names;
        for (const auto& e : analytics().events()) names.push_back(e.name);
        return names;
    }
    bool HasEvent(const std::string& name) {
        for (const auto& e : analytics().events()) {
            if (e.name == name) return true;
        }
        return false;
    }
    int CountLines(std::string_view fragment) const {
        int n = 0;
        for (const auto& line : log.lines())
            n += line.text.find(fragment) != std::string::npos ? 1 : 0;
        return n;
    }

    int activeScene() { return engine_->scenes().GetActiveScene().buildIndex(); }
    GameManagerData& manager() { return *GameManagerData::Instance(); }
    engine::Engine& engine() { return *engine_; }
    void Advance(float seconds) { engine_->Advance(seconds); }
    // Steps frames until `done`, false after `timeout` seconds of real game time.
    bool RunUntil(const std::function<bool()>& done, float timeout = 30.0f) {
        const double start = engine_->time().unscaledTime;
        while (!done()) {
            if (engine_->time().unscaledTime - start > timeout) return false;
            engine_->StepFrames(1);
        }
        return true;
    }
    // The object of that name when it is active in the tree, else null.
    engine::GameObject* Active(const char* name) {
        engine::GameObject* go = engine::UiAutomation::FindByName(*engine_, name);
        return go && go->activeInHierarchy() ? go : nullptr;
    }

    ScopedTempDir dir;
    engine::LogCapture log;
    // The next Launch starts on an empty store, as a new install does.
    bool reinstall = false;
    engine::firebase::SandboxSettings sandbox;
    // The ad layer of the next launch. These tests watch the start-up chain
    // itself, so by default no network fills an ad (the binary's sandbox ads
    // would add their load events and show ads between the scenes).
    GameSetupOptions::Ads ads = GameSetupOptions::Ads::NoNetwork;

private:
    std::unique_ptr<engine::Engine> engine_;
};
