/*
 * Adds commands to the Driver that let a script find, inspect and operate the game's UI. A handler
 * that works on one object gets it from Target by "name" or "path", then leaves the work to
 * UiAutomation. Failures come back as error texts, which the Driver turns into its error answer.
 * The handlers hold the engine by reference, so it must outlive the Driver's use of them.
 */
#include "automation/UiCommands.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "automation/Driver.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "ui/EventSystem.h"
#include "ui/UiAutomation.h"

namespace engine {

namespace {

using Json = Driver::Json;

Json RectJson(const CanvasRect& r) {
    return Json{{"x", r.x}, {"y", r.y}, {"w", r.w}, {"h", r.h}};
}

// The optional members are written only when they hold a value, so a missing "text" means no text
// was reported, not an empty one.
Json InfoJson(const UiObjectInfo& info) {
    Json j;
    j["name"] = info.name;
    j["path"] = info.path;
    j["active"] = info.active;
    j["visible"] = info.visible;
    if (info.text) j["text"] = *info.text;
    if (info.sprite) j["sprite"] = *info.sprite;
    if (info.rect) j["rect"] = RectJson(*info.rect);
    if (info.color)
        j["color"] = Json::array({info.color->r, info.color->g, info.color->b, info.color->a});
    if (info.fillAmount) j["fill"] = *info.fillAmount;
    if (info.interactable) j["interactable"] = *info.interactable;
    return j;
}

// The object a request names, by "name" or "path"; null with an error text.
GameObject* Target(Engine& engine, const Json& req, std::string& error) {
    // "name" is tried first and settles the matter: if it is a text that matches nothing, "path"
    // is not tried. A "name" of another type is passed over.
    if (auto n = req.find("name"); n != req.end() && n->is_string()) {
        GameObject* go = UiAutomation::FindByName(engine, n->get<std::string>());
        if (!go) error = "no object named \"" + n->get<std::string>() + "\"";
        return go;
    }
    if (auto p = req.find("path"); p != req.end() && p->is_string()) {
        GameObject* go = UiAutomation::FindByPath(engine, p->get<std::string>());
        if (!go) error = "no object at \"" + p->get<std::string>() + "\"";
        return go;
    }
    error = "give the object as \"name\" or \"path\"";
    return nullptr;
}

bool ReadPoint(const Json& value, Vec2& out) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
        return false;
    out = {value[0].get<float>(), value[1].get<float>()};
    // Finiteness is tested after the narrowing, because a JSON number such as 1e300 fits a double
    // but not a float.
    return std::isfinite(out.x) && std::isfinite(out.y);
}

bool ActiveObjectNamed(Engine& engine, const std::string& name) {
    GameObject* go = UiAutomation::FindByName(engine, name);
    return go && go->activeInHierarchy();
}

}  // namespace

void RegisterUiCommands(Driver& driver, Engine& engine, ScreenshotFunction screenshot) {
    // An active object of that name.
    driver.RegisterUntil(
        "name",
        [&engine](const Json& req, Driver::Condition& condition, std::string& what) -> std::string {
            // No test against end() is needed: the until command picks this maker only when the
            // request contains "name".
            auto name = req.find("name");
            if (!name->is_string()) return "\"name\" must be a text";
            std::string wanted = name->get<std::string>();
            what = "\"" + wanted + "\" did not appear";
            // Looked up by name at each test, since the object may not exist yet when the wait
            // begins.
            condition = [&engine, wanted](Json&) { return ActiveObjectNamed(engine, wanted); };
            return {};
        });
    driver.Register("tap", [&engine](const Json& req, Json& ans) -> std::string {
        Vec2 point;
        if (req.contains("x") || req.contains("y")) {
            // A missing coordinate reads as null and fails the number test, so giving only "x" is
            // an error rather than a tap at y = 0.
            if (!req.value("x", Json()).is_number() || !req.value("y", Json()).is_number())
                return "\"x\" and \"y\" must be numbers";
            point = {req["x"].get<float>(), req["y"].get<float>()};
            // A tap at a point names no object, so the reason check below is skipped and the
            // answer has no "tapped".
            UiAutomation::TapAt(point);
            return {};
        }
        std::string error;
        GameObject* go = Target(engine, req, error);
        if (!go) return error;
        // Asked first, so a refused tap comes with its reason and has no effect.
        if (std::string why = UiAutomation::WhyNotTappable(engine, *go); !why.empty()) {
            return "\"" + go->name() + "\" " + why + "; nothing was tapped";
        }
        if (!UiAutomation::Tap(*go)) return "\"" + go->name() + "\" has no place on screen to tap";
        ans["tapped"] = go->Path();
        return {};
    });
    driver.Register("drag", [&engine](const Json& req, Json& ans) -> std::string {
        std::string error;
        GameObject* go = Target(engine, req, error);
        if (!go) return error;
        Vec2 to;
        if (!ReadPoint(req.value("to", Json()), to))
            return "\"to\" must be [x, y] in canvas points";
        // The callback steps one engine frame, so the game can run while the drag is under way.
        if (!UiAutomation::Drag(*go, to, 8, [&engine] { engine.StepFrames(1); })) {
            return "\"" + go->name() + "\" has no place on screen to drag";
        }
        ans["dragged"] = go->Path();
        return {};
    });
    driver.Register("type", [&engine](const Json& req, Json&) -> std::string {
        std::string error;
        GameObject* go = Target(engine, req, error);
        if (!go) return error;
        auto text = req.find("text");
        if (text == req.end() || !text->is_string()) return "\"text\" must be a text";
        // "submit" defaults to true. A value of another type makes value() throw, which Execute
        // reports as an error.
        if (!UiAutomation::Type(*go, text->get<std::string>(), req.value("submit", true))) {
            return "\"" + go->name() + "\" is not an input field that takes text";
        }
        return {};
    });
    driver.Register("back", [&engine](const Json&, Json&) -> std::string {
        engine.Module<EventSystem>().KeyBack();
        return {};
    });
    driver.Register("tree", [&engine](const Json& req, Json& ans) -> std::string {
        bool visibleOnly = req.value("visible", false);
        Json objects = Json::array();
        for (const auto& info : UiAutomation::ListObjects(engine)) {
            if (!visibleOnly || info.visible) objects.push_back(InfoJson(info));
        }
        ans["objects"] = std::move(objects);
        return {};
    });
    driver.Register("get", [&engine](const Json& req, Json& ans) -> std::string {
        std::string error;
        GameObject* go = Target(engine, req, error);
        if (!go) return error;
        ans["object"] = InfoJson(UiAutomation::Describe(engine, *go));
        return {};
    });
    driver.Register("screenshot", [screenshot](const Json& req, Json& ans) -> std::string {
        auto path = req.find("path");
        if (path == req.end() || !path->is_string() || path->get<std::string>().empty())
            return "\"path\" must name a file";
        // An empty std::function means the commands were registered without a way to take
        // screenshots; calling it would throw.
        if (!screenshot) return "this run cannot render screenshots";
        std::string error = screenshot(path->get<std::string>());
        if (error.empty()) ans["path"] = path->get<std::string>();
        return error;
    });
}

}  // namespace engine
