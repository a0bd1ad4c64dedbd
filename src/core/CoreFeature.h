// CoreFeature: core's registration entry — the popup framework's popups (the
// placeholders of screens still to come as fallbacks, the save-photo
// confirmation and the screenshot notice).
#pragma once

class GameRegistry;

class CoreFeature {
public:
    static void Register(GameRegistry& registry);
};
