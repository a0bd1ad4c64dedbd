// SettingsPopups: opens a popup registered under "Popups/<fileName>" by name,
// in a holder of its own on the game-wide popup canvas (made on first use,
// then reused), and the driver's "popup" command that does the same, so the
// service screens can be reached before any screen has a button for them.
#pragma once

#include <functional>
#include <string>

class CachePopup;

namespace engine {
class Driver;
}

class SettingsPopups {
public:
    // False when there is no popup canvas yet or nothing is registered there.
    static bool Open(const std::string& fileName,
                     const std::function<void(CachePopup&)>& prepare = nullptr);
    // The holder of fileName's popup, made if needed; null without a canvas.
    static CachePopup* Holder(const std::string& fileName);
    // {"cmd":"popup","name":"SettingPopup"}
    static void RegisterDriverCommands(engine::Driver& driver);
};
