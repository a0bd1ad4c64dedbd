/*
 * Answers the driver's "tutorial" command with a JSON snapshot, reading the tutorial state without
 * advancing it. The counters come from UserData and the running panel from TutorialManager, while
 * panels and tips are gathered afresh on each call by walking every root object. Panels are
 * therefore listed even when no manager runs, as with a content spawned by a TutorialLoader.
 */
#include "dolls/tutorial/TutorialCommand.h"

#include <nlohmann/json.hpp>
#include <string_view>

#include "automation/Driver.h"
#include "core/UserData.h"
#include "dolls/tutorial/TutorialBlur.h"
#include "dolls/tutorial/TutorialManager.h"
#include "dolls/tutorial/TutorialPanel.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/SceneManager.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace {

using Json = engine::Driver::Json;

Json RectJson(const engine::CanvasRect& r) {
    return {{"x", r.x}, {"y", r.y}, {"w", r.w}, {"h", r.h}};
}

// The "targets" array holds every target found, while "target" and "rect" repeat the first one.
// Without targets "target" is null and "rect" is left out, so a reader must test for it.
Json PanelJson(TutorialPanel& panel) {
    Json out = {{"path", panel.gameObject()->Path()}, {"text", panel.text}};
    std::vector<engine::RectTransform*> targets = panel.FindTargets();
    Json all = Json::array();
    for (engine::RectTransform* t : targets) {
        // Synced before its bounds are read, the same order TutorialBlur::Follow keeps, so the
        // rectangle matches the hole's source.
        t->SyncChain();
        all.push_back({{"path", t->gameObject()->Path()}, {"rect", RectJson(t->CanvasBounds())}});
    }
    out["targets"] = all;
    if (!targets.empty()) {
        engine::RectTransform* t = targets.front();
        t->SyncChain();
        out["target"] = t->gameObject()->Path();
        out["rect"] = RectJson(t->CanvasBounds());
    } else {
        out["target"] = nullptr;
    }
    // "hole" is present only while the spotlight is on show. After ShowFull it is present but all
    // zeros, since that darkens the screen without a hole.
    if (TutorialBlur* blur = panel.blur.get(); blur && blur->IsShowing())
        out["hole"] = RectJson(blur->HoleRect());
    if (panel.buttonNext) out["next"] = panel.buttonNext->Path();
    return out;
}

// Every root of the scene on show and of the kept objects (the popups).
std::vector<engine::GameObject*> Roots() {
    engine::SceneManager& scenes = engine::Engine::Get().scenes();
    std::vector<engine::GameObject*> roots = scenes.GetActiveScene().GetRootGameObjects();
    for (engine::GameObject* go : scenes.keptScene().GetRootGameObjects()) roots.push_back(go);
    return roots;
}

}  // namespace

void TutorialCommand::Register(engine::Driver& driver) {
    driver.Register("tutorial", [](const Json&, Json& answer) -> std::string {
        answer["counter"] = UserData::currentTutorial();
        answer["step"] = UserData::tutorialStep();
        TutorialManager* manager = TutorialManager::Instance();
        answer["running"] = manager != nullptr;
        // A panel index, one less than the counter it is shown for: counter 3 gives panel 2. It is
        // -1 with no manager or no panel on show.
        answer["panel"] = manager ? manager->ShowingPanel() : -1;
        Json panels = Json::array();
        Json tips = Json::array();
        bool home = false;
        for (engine::GameObject* root : Roots()) {
            for (TutorialPanel* panel : root->GetComponentsInChildren<TutorialPanel>())
                panels.push_back(PanelJson(*panel));
            root->ForEachInSubtree([&](engine::GameObject& go) {
                if (!go.activeInHierarchy()) return;
                std::string_view name = go.name();
                if (name == "TutorialHome") home = true;
                // Matched by prefix, so names with a suffix after "TipDialog" count as well.
                if (name.starts_with("TipDialog")) {
                    // The bubble, where it has one; else the tip's own point.
                    engine::GameObject* bubble = go.Find("dialog");
                    auto& rt = engine::RectTransform::Of(bubble ? *bubble : go);
                    rt.SyncChain();
                    tips.push_back({{"name", go.name()},
                                    {"path", go.Path()},
                                    {"rect", RectJson(rt.CanvasBounds())}});
                }
            });
        }
        answer["home"] = home;
        answer["panels"] = panels;
        answer["tips"] = tips;
        return {};
    });
}
