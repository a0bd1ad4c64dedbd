// AdsBench: the per-frame cost of the ad layer (the manager with its AdMob
// and MAX adapters, and the plug-in's common layer) once every ad is loaded
// and nothing is showing, and with a native card on screen. Goal: at most
// 20 µs a frame.
#include <benchmark/benchmark.h>

#include "admob/AdMob.h"
#include "applovin/AppLovin.h"
#include "log/Debug.h"
#include "runtime/Engine.h"
#include "services/ads/Advertisements.h"
#include "services/ads/NorvCommon.h"
#include "services/native/NativeAdFacade.h"
#include "services/native/NativeAdPrefabs.h"

namespace {

struct LoadedAdLayer {
    LoadedAdLayer() {
        engine::Debug::SetMinimumLevel(engine::LogLevel::Error);
        engine.scenes().Register(0, "start", [] {});
        engine.Boot(0);
        auto settings = engine::admob::AdMobSandboxSettings::FromResource();
        if (settings) engine::admob::AdMob::InstallSandbox(*settings);
        auto maxSettings = engine::applovin::MaxSandboxSettings::FromResource();
        if (maxSettings) engine::applovin::AppLovin::InstallSandbox(*maxSettings);
        ads = Advertisements::Instance();
        ads->Initialize();  // the authored AdSettingsData: AdMob and AppLovin
        engine.Advance(5.0f);
        common = NorvCommon::Instance();
    }
    engine::Engine engine;
    Advertisements* ads = nullptr;
    NorvCommon* common = nullptr;
};

void BM_AdLayerFrameIdle(benchmark::State& state) {
    LoadedAdLayer layer;
    if (!layer.ads->IsInterstitialAvailable() || !layer.ads->IsRewardVideoAvailable()) {
        state.SkipWithError("ads did not load");
        return;
    }
    for (auto _ : state) {
        layer.ads->Update();
        layer.common->Update();
    }
}
BENCHMARK(BM_AdLayerFrameIdle);

// The whole engine frame with the ad layer in it, for scale.
void BM_EngineFrameWithAdLayer(benchmark::State& state) {
    LoadedAdLayer layer;
    for (auto _ : state) layer.engine.Step(1.0f / 60.0f);
}
BENCHMARK(BM_EngineFrameWithAdLayer);

// The same with the home screen's native card filled and on screen.
void BM_EngineFrameWithNativeCard(benchmark::State& state) {
    LoadedAdLayer layer;
    using namespace Extensions::NativeAdAdmob;
    NativeAdFacade* card = NativeAdPrefabs::BuildSlot(nullptr, TypeNativeAd::Home, {0.0f, 0.0f});
    layer.engine.Advance(2.0f);
    if (!card->_data) {
        state.SkipWithError("the native ad did not load");
        return;
    }
    for (auto _ : state) layer.engine.Step(1.0f / 60.0f);
}
BENCHMARK(BM_EngineFrameWithNativeCard);

}  // namespace
