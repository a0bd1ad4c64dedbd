// TutorialWalk: plays the first match's tutorial on the real binary through
// the driver's "tutorial" command, as a player follows it: each panel's own
// button, or a tap on the target it points at; the paint panel by dragging
// the lipstick across the lips until most of the colour is on.
#pragma once

#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "GameProcess.h"

namespace e2e {

inline nlohmann::json TutorialAnswer(GameProcess& game) {
    return game.Send({{"cmd", "tutorial"}});
}

// Walks the panels until the tutorial stops running, leaving the last one
// (Submit) to the caller when `stopAtSubmit`; returns the panels seen in order.
inline std::vector<int> WalkTutorial(GameProcess& game, bool stopAtSubmit) {
    std::vector<int> seen;
    for (int guard = 0; guard < 60; ++guard) {
        game.Send({{"cmd", "advance"}, {"seconds", 1.0}});
        nlohmann::json t = TutorialAnswer(game);
        if (!t.value("running", false) || t["panels"].empty()) break;
        const int panel = t["panel"];
        if (seen.empty() || seen.back() != panel) seen.push_back(panel);
        const nlohmann::json& p = t["panels"][0];
        if (p.contains("next")) {
            game.Send({{"cmd", "tap"}, {"path", p["next"]}});
            continue;
        }
        if (p["target"].is_null()) continue;
        const std::string target = p["target"];
        if (target.ends_with("/buttonSubmit") && stopAtSubmit) break;
        if (target.ends_with("/makeupToolHolder")) {
            // The panel's second target: the lips' paint card.
            if (p["targets"].size() < 2) break;
            nlohmann::json r = p["targets"][1]["rect"];
            const double x = r["x"], y = r["y"], w = r["w"], h = r["h"];
            for (int row = 0; row < 5; ++row) {
                for (int col = 0; col < 5; ++col) {
                    game.Send({{"cmd", "drag"},
                               {"name", "makeupTool"},
                               {"to", {x + w * (0.1 + 0.2 * col), y + h * (0.1 + 0.2 * row)}}});
                    game.Send({{"cmd", "advance"}, {"seconds", 0.6}});
                    if (TutorialAnswer(game)["panel"] != panel) break;
                }
                if (TutorialAnswer(game)["panel"] != panel) break;
            }
            continue;
        }
        game.Send({{"cmd", "tap"}, {"path", target}});
    }
    return seen;
}

}  // namespace e2e
