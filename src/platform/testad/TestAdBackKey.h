// TestAdBackKey: the back key belongs to a full-screen ad (or the consent
// form) while one is up, as on a phone, in every mode: headless runs have no
// overlay to draw the ad, yet a back key sent then must not reach the game
// under it (the quit or rate popup would open behind the ad). Each frame it
// asks the sandbox networks whether something is showing. It lives with the
// kept objects, so scene loads never take it away.
#pragma once

#include <memory>
#include <vector>

#include "adsandbox/TestAdScreen.h"
#include "runtime/Component.h"

namespace engine {

class TestAdBackKey : public Component {
public:
    static constexpr const char* OBJECT_NAME = "TestAdBackKey";

    // The guard of the current engine, made on first call; later calls add
    // their sources. Sources are held weakly: a network that is gone is skipped.
    static TestAdBackKey* Install(const std::vector<std::weak_ptr<TestAdScreen>>& sources);
    // Asks the sources again; runs every frame by itself.
    void Refresh();

    void LateUpdate() override { Refresh(); }
    void OnDestroy() override;

private:
    std::vector<std::weak_ptr<TestAdScreen>> sources_;
    bool captured_ = false;
};

}  // namespace engine
