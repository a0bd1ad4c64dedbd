/*
 * Opens popups by file name, each in its own CachePopup holder under the popup canvas. Open checks
 * the prefab, gets the holder and passes it to MainPopupBridge; the driver's "popup" command takes
 * the same path after checking its request.
 */
#include "home/settings/SettingsPopups.h"

#include <nlohmann/json.hpp>

#include "automation/Driver.h"
#include "core/popups/CachePopup.h"
#include "core/popups/MainPopupBridge.h"
#include "resources/Resources.h"
#include "runtime/GameObject.h"
#include "ui/RectTransform.h"

CachePopup* SettingsPopups::Holder(const std::string& fileName) {
    MainPopupBridge* bridge = MainPopupBridge::Instance();
    if (!bridge) return nullptr;
    engine::GameObject* canvas = bridge->gameObject();
    const std::string name = "Cache" + fileName;
    // "SettingPopup" is looked up as "CacheSettingPopup". An object of that name counts only if it
    // carries a CachePopup; otherwise a new holder is made.
    if (engine::GameObject* existing = canvas->Find(name)) {
        if (auto* holder = existing->GetComponent<CachePopup>()) return holder;
    }
    engine::RectTransform* rt = engine::RectTransform::Create(name, canvas);
    rt->Stretch();
    // Switched off before CachePopup is added, so the holder is not active while popupFileName is
    // still unset.
    rt->gameObject()->SetActive(false);
    auto* holder = rt->gameObject()->AddComponent<CachePopup>();
    holder->popupFileName = fileName;
    return holder;
}

bool SettingsPopups::Open(const std::string& fileName,
                          const std::function<void(CachePopup&)>& prepare) {
    // Checked first, so an unknown name leaves no empty holder on the canvas.
    if (!engine::Resources::HasPrefab(CachePopup::PREFAB_FOLDER + fileName)) return false;
    return MainPopupBridge::Open(Holder(fileName), prepare);
}

void SettingsPopups::RegisterDriverCommands(engine::Driver& driver) {
    driver.Register(
        "popup",
        [](const engine::Driver::Json& request, engine::Driver::Json& answer) -> std::string {
            // is_string comes before get, which throws on another type, so a name of 5 gets the
            // error text. An empty return means success.
            const auto name = request.find("name");
            if (name == request.end() || !name->is_string() || name->get<std::string>().empty())
                return "popup needs \"name\": a popup under Popups/";
            const std::string fileName = name->get<std::string>();
            if (!Open(fileName)) return "no popup opens as \"Popups/" + fileName + "\"";
            answer["opened"] = fileName;
            return {};
        });
}
