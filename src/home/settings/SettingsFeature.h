// SettingsFeature: the service screens' registration — the settings,
// language, rate, quit and back popups, the two video questions, the one
// sound player, the "popup" driver command and the check of their pictures.
#pragma once

#include <vector>

#include "core/ContentProblem.h"

class GameRegistry;

class SettingsFeature {
public:
    static void Register(GameRegistry& registry);
    // The pictures the service screens show, each decoded.
    static std::vector<ContentProblem> CheckContent();
};
