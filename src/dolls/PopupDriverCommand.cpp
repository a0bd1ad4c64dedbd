/*
 * Adds a driver command that checks the requested name, finds or makes a holder for that popup
 * under the bridge, and opens it. The handler returns an error text, or an empty string on success
 * with the name under "opened" in the answer.
 */
#include "dolls/PopupDriverCommand.h"

#include <string>

#include <nlohmann/json.hpp>

#include "automation/Driver.h"
#include "core/popups/CachePopup.h"
#include "core/popups/MainPopupBridge.h"
#include "resources/Resources.h"
#include "runtime/GameObject.h"
#include "ui/RectTransform.h"

void PopupDriverCommand::Register(engine::Driver& driver, engine::Engine& /*engine*/) {
    driver.Register(
        "popup", [](const engine::Driver::Json& req, engine::Driver::Json& ans) -> std::string {
            if (!req.contains("name") || !req["name"].is_string()) return "popup needs a \"name\"";
            const std::string name = req["name"].get<std::string>();
            // Tested before a holder is made, so an unknown name leaves no stray object under the
            // bridge.
            if (!engine::Resources::HasPrefab(std::string(CachePopup::PREFAB_FOLDER) + name))
                return "no popup \"" + name + "\"";
            MainPopupBridge* bridge = MainPopupBridge::Instance();
            if (!bridge) return "the popups are not up yet";
            // The wardrobe goes through its own bridge call because it takes the halloween option,
            // false when the request leaves it out.
            if (name == MainPopupBridge::WARDROBE_POPUP) {
                bridge->DisplayWardrobe(req.value("halloween", false));
                ans["opened"] = name;
                return "";
            }
            // Holders are found by name, so one made below for "PopupX" is called "CachePopupX"
            // and is found again by the next request.
            engine::GameObject* holderObject = bridge->gameObject()->FindInChildren("Cache" + name);
            if (!holderObject) {
                engine::RectTransform* rt =
                    engine::RectTransform::Create("Cache" + name, bridge->gameObject());
                rt->Stretch();
                rt->gameObject()->SetActive(false);
                rt->gameObject()->AddComponent<CachePopup>()->popupFileName = name;
                holderObject = rt->gameObject();
            }
            if (!MainPopupBridge::Open(holderObject->GetComponent<CachePopup>()))
                return "\"" + name + "\" did not open";
            ans["opened"] = name;
            return "";
        });
}
