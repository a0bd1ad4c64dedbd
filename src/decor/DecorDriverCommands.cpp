/*
 * Puts two automation commands, decor and room, over the running game. Their handlers fill the
 * answer and return an error text, which is empty on success. They call the screens' own handlers
 * for taps and drags, let frames pass, then report the resulting state. Decor actions other than
 * open need the view to be active already; those on a single object come last in Decor and share
 * one ending that sets the focus and lists the objects again.
 */
#include "decor/DecorDriverCommands.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "automation/Driver.h"
#include "core/GameManagerData.h"
#include "core/GameScenes.h"
#include "core/UserData.h"
#include "decor/objects/DecoreObject.h"
#include "decor/photo/PhotoCapture.h"
#include "decor/room/RoomDecor.h"
#include "decor/view/DecoreSceneController.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/SceneManager.h"
#include "ui/Button.h"
#include "ui/InputField.h"
#include "ui/UiScreen.h"

namespace {

using Json = engine::Driver::Json;
constexpr float PI = 3.14159265358979f;
constexpr float HANDLE_DISTANCE = 300.0f;
constexpr float WAIT_LIMIT_SECONDS = 15.0f;

// A value of another type counts as missing: 2.0 and "2" both give the fallback.
int IntField(const Json& request, const char* key, int fallback) {
    auto it = request.find(key);
    return it != request.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

// False when the key is missing, not a number, or too large for a float, such as 1e40; in that
// last case out has already been written.
bool FloatField(const Json& request, const char* key, float& out) {
    auto it = request.find(key);
    if (it == request.end() || !it->is_number()) return false;
    out = it->get<float>();
    return std::isfinite(out);
}

Json Describe(DecoreObject& o, int index) {
    ImageDecoreItemData d = o.ToData();
    return Json{{"index", index},
                {"decoreId", d.decoreId},
                {"itemId", d.itemId},
                {"characterId", d.characterId},
                {"posX", d.posX},
                {"posY", d.posY},
                {"scaleX", d.scaleX},
                {"scaleY", d.scaleY},
                {"rotation", DecoreObject::AngleOf(d.localRotation)},
                {"messageText", d.messageText},
                {"panel", o.IsControlPanelShown()}};
}

// As a real tap would: the object acted on keeps its panel, the others close theirs.
void FocusOn(DecoreSceneController& view, DecoreObject* focus) {
    // A null focus closes the panel of every placed object, which the delete action relies on.
    for (DecoreObject* o : view.PlacedObjects()) {
        if (o != focus) o->OnDeselect();
    }
}

// Answers the pictures-folder prompt when it is up, as the player would.
void AnswerAccessPrompt(bool allow) {
    for (engine::GameObject* root : engine::Scenes().GetActiveScene().GetRootGameObjects()) {
        // A popup being destroyed can still be among the roots under the same name, so it is
        // passed over.
        if (root->name() != PhotoCapture::ACCESS_POPUP || root->IsDestroying()) continue;
        if (engine::GameObject* button = root->FindInChildren(allow ? "ButtonYes" : "ButtonNo")) {
            if (auto* b = button->GetComponent<engine::Button>()) b->Press();
        }
    }
}

// The index is the position in PlacedObjects, the same one ObjectAt takes, so it holds only until
// the list changes.
Json ObjectList(DecoreSceneController& view) {
    Json list = Json::array();
    int i = 0;
    for (DecoreObject* o : view.PlacedObjects()) list.push_back(Describe(*o, i++));
    return list;
}

// Steps the loop until done() or the time limit; false on the limit.
template <class Done>
bool StepUntil(engine::Driver& driver, Done done) {
    // The condition is tested before the first frame, so one that already holds costs no frames.
    // The limit is counted in unscaled time, so the game's time scale does not stretch the wait.
    auto& engine = engine::Engine::Get();
    double start = engine.time().unscaledTime;
    while (!done()) {
        if (engine.time().unscaledTime - start > WAIT_LIMIT_SECONDS) return false;
        driver.Frames(1);
    }
    return true;
}

// Start-up may still be on its way to the home scene: wait for it, so its
// own scene change does not come after ours.
void WaitForStartUp(engine::Driver& driver) {
    // The result is dropped on purpose of the callers: when the limit passes, they go on from
    // whatever scene is active.
    StepUntil(driver, [] {
        GameManagerData* m = GameManagerData::Instance();
        bool loading = m && m->loadingPopup && m->loadingPopup->activeInHierarchy();
        return !loading && engine::Scenes().GetActiveScene().buildIndex() == GameScenes::HOME_SCENE;
    });
}

std::string OpenView(engine::Driver& driver) {
    auto isOpen = [] {
        auto* v = DecoreSceneController::Instance();
        return v && v->gameObject()->activeInHierarchy();
    };
    // An active view is left as it is. In the home scene a view that is already built is opened
    // directly; otherwise the home scene is loaded with a request to open the view.
    if (isOpen()) return {};
    WaitForStartUp(driver);
    if (engine::Scenes().GetActiveScene().buildIndex() == GameScenes::HOME_SCENE) {
        if (DecoreSceneController* view = DecoreSceneController::Built().get()) {
            view->Open();
            driver.Frames(1);
            return {};
        }
    }
    GameManagerData* m = GameManagerData::Instance();
    if (!m) return "the game is not running";
    // Raised before the load starts, so that it is already set when the home scene comes in.
    DecoreSceneController::openOnLoad() = true;
    m->LoadToScene(GameScenes::HOME_SCENE, 1.0f);
    if (!StepUntil(driver, isOpen)) return "the decor view did not open";
    return {};
}

std::string ObjectAt(DecoreSceneController& view, const Json& request, DecoreObject*& out) {
    auto placed = view.PlacedObjects();
    // A missing index becomes -1 and fails the range check with the others; out is set only on
    // success.
    int index = IntField(request, "index", -1);
    if (index < 0 || index >= static_cast<int>(placed.size())) {
        return "no object at index " + std::to_string(index) + " (there are " +
               std::to_string(placed.size()) + ")";
    }
    out = placed[static_cast<std::size_t>(index)];
    return {};
}

std::string Decor(engine::Driver& driver, const Json& request, Json& answer) {
    std::string action = request.value("action", "");
    if (action == "open") return OpenView(driver);
    auto* view = DecoreSceneController::Instance();
    if (!view || !view->gameObject()->activeInHierarchy())
        return "the decor view is not open (action \"open\" opens it)";
    if (action == "objects") {
        answer["objects"] = ObjectList(*view);
        answer["background"] = view->selectedBackgroundId;
        answer["changed"] = view->hasChangeData;
        return {};
    }
    if (action == "place") {
        int decoreId = IntField(request, "decoreId", -1), itemId = IntField(request, "itemId", -1);
        // An empty sprite path means there is no such item, so wrong ids stop here and never reach
        // the tap.
        if (view->imageDecoreConfig->Sprite(decoreId, itemId).empty()) {
            return "no decor item " + std::to_string(itemId) + " in category " +
                   std::to_string(decoreId);
        }
        view->OnImageItemTapped(decoreId, itemId);
        driver.Frames(1);
        auto placed = view->PlacedObjects();
        // Category 0, the backgrounds, leaves the focus alone; for the others the last object in
        // the list is taken as the new one.
        if (decoreId != 0 && !placed.empty()) FocusOn(*view, placed.back());
        answer["objects"] = ObjectList(*view);
        return {};
    }
    if (action == "placeDoll") {
        GameManagerData* m = GameManagerData::Instance();
        if (!m || m->userData().listCharacters.empty()) return "there is no saved doll";
        // Without an id the first saved doll is used; the test for an empty list above is what
        // makes front() valid.
        int id = IntField(request, "characterId", m->userData().listCharacters.front().characterId);
        const DollDecoreData* doll = m->GetCharacterDataWithId(id);
        if (!doll) return "no saved doll with id " + std::to_string(id);
        DecoreObject* placedDoll = view->OnCharacterTapped(*doll);
        driver.Frames(1);
        FocusOn(*view, placedDoll);
        answer["objects"] = ObjectList(*view);
        return {};
    }
    if (action == "save") {
        view->SaveData();
        driver.Frames(1);
        answer["imageId"] = UserData::selectedPhoto();
        answer["photoCount"] = UserData::currentPhotoCount();
        return {};
    }
    if (action == "gallery") {
        // Emptied first, so that a file or error left by an earlier capture cannot pass for the
        // result of this one.
        view->lastGalleryFile.clear();
        view->lastGalleryError.clear();
        view->OnSaveScreenshotTapped();
        // The prompt is looked for once, right after the tap and before the wait; "allow": false
        // presses the No button, and leaving it out means yes.
        AnswerAccessPrompt(request.value("allow", true));
        if (!StepUntil(driver, [view] { return !view->IsCapturePending(); }))
            return "the capture did not happen";
        if (view->lastGalleryFile.empty())
            return "the photo was not saved: " + view->lastGalleryError;
        answer["file"] = view->lastGalleryFile;
        return {};
    }
    if (action == "share") {
        view->lastSharedFile.clear();
        view->OnShareScreenshotTapped();
        if (!StepUntil(driver, [view] { return !view->IsCapturePending(); }))
            return "the share did not happen";
        if (view->lastSharedFile.empty()) return "the photo was not shared";
        answer["file"] = view->lastSharedFile;
        return {};
    }
    DecoreObject* object = nullptr;
    // From here on each action needs an object, so an unknown action with a bad index is answered
    // with the index error.
    if (std::string error = ObjectAt(*view, request, object); !error.empty()) return error;
    engine::Vec2 centre = object->ScreenPosition();
    if (action == "move") {
        float x = 0, y = 0;
        if (!FloatField(request, "x", x) || !FloatField(request, "y", y))
            return "move needs x and y";
        // The request gives canvas coordinates while the drag takes screen points. Pressing on the
        // centre itself leaves no offset between the pointer and the object.
        object->OnStartDragging(centre);
        object->OnDragged(engine::UiScreen::Get().CanvasToScreen({x, y}));
    } else if (action == "scale") {
        float value = 0;
        if (!FloatField(request, "value", value)) return "scale needs a value";
        // The lower bound is included and the upper one is not, so MIN_ZOOM_SCALE passes and
        // MAX_ZOOM_SCALE is refused.
        if (value < DecoreObject::MIN_ZOOM_SCALE || value >= DecoreObject::MAX_ZOOM_SCALE) {
            return "the scale handle reaches from 0.35 up to (not including) 1.5";
        }
        // The handle pressed to the right of the centre, then dragged along that line.
        engine::Vec2 press{centre.x + HANDLE_DISTANCE, centre.y};
        object->OnBeginScale(press);
        // Works back from the wanted scale to a pointer position: for 0.85, with a minimum of
        // 0.35, the pointer goes 0.5 / SCALE_SPEED to the right of minScalePosition. That point is
        // read after the press, not before.
        object->OnScale({object->minScalePosition.x +
                             (value - DecoreObject::MIN_ZOOM_SCALE) / DecoreObject::SCALE_SPEED,
                         object->minScalePosition.y});
        object->OnScaleEnd();
    } else if (action == "rotate") {
        float degrees = 0;
        if (!FloatField(request, "degrees", degrees)) return "rotate needs degrees";
        // The handle has an angle of its own, so it is added to aim the pointer where the handle
        // would be at the wanted rotation. The sine is subtracted below: when the sum is 90
        // degrees, the point is 300 towards smaller y from the centre.
        float a = (degrees + DecoreObject::ROTATE_HANDLE_ANGLE) * PI / 180.0f;
        object->OnRotate(
            {centre.x + HANDLE_DISTANCE * std::cos(a), centre.y - HANDLE_DISTANCE * std::sin(a)});
    } else if (action == "flip") {
        object->OnFlip();
    } else if (action == "delete") {
        object->OnDeleteTapped();
        // The deleted object must not be used again; null makes FocusOn close the panels of those
        // that remain.
        object = nullptr;
    } else if (action == "text") {
        auto text = request.find("text");
        if (text == request.end() || !text->is_string()) return "text needs a text";
        // A text field that is switched off counts as none.
        if (!object->inputText || !object->inputText->gameObject()->activeSelf())
            return "this object has no text field";
        object->inputText->SetText(text->get<std::string>());
    } else {
        return "unknown decor action \"" + action + "\"";
    }
    FocusOn(*view, object);
    driver.Frames(1);
    answer["objects"] = ObjectList(*view);
    return {};
}

// Null when no root of the active scene holds a RoomDecor, so this also serves as the test for an
// open room.
RoomDecor* Room() {
    for (engine::GameObject* root : engine::Scenes().GetActiveScene().GetRootGameObjects()) {
        if (auto* room = root->GetComponentInChildren<RoomDecor>()) return room;
    }
    return nullptr;
}

std::string RoomCommand(engine::Driver& driver, const Json& request, Json& answer) {
    std::string action = request.value("action", "state");
    if (action == "open") {
        GameManagerData* m = GameManagerData::Instance();
        // A room that is already open is not loaded again; open then answers just as state does.
        if (!Room()) {
            if (!m) return "the game is not running";
            WaitForStartUp(driver);
            m->LoadToScene(GameScenes::ROOM_DECOR_SCENE, 1.0f);
            if (!StepUntil(driver, [] { return Room() != nullptr; }))
                return "the room did not open";
            driver.Frames(2);  // the room reads its stored state as it starts
        }
    }
    // Held through a Ref because the frames run below may destroy the room; the test after Advance
    // depends on it.
    engine::Ref<RoomDecor> room(Room());
    if (!room) return "the room is not open (action \"open\" opens it)";
    if (action == "unlock" || action == "tap") {
        int part = IntField(request, "part", -1);
        if (part < 0 || part >= RoomDecorData::PART_COUNT) return "part is 0 to 8";
        if (action == "unlock") {
            // Parts unlock in order, so only the first locked one is accepted.
            if (part != room->FirstLockedPart())
                return "only part " + std::to_string(room->FirstLockedPart()) +
                       " can be unlocked now";
            int before = UserData::coin();
            room->UnlockDecor(part);
            // Whether the unlock went through is judged by the coins: an unchanged count is
            // reported as too few.
            if (UserData::coin() == before) return "not enough coins";
        } else {
            // A negative entry marks a locked part.
            if (room->decorData.listDecorIndex[static_cast<std::size_t>(part)] < 0)
                return "that part is still locked";
            room->OnRoomTapped(part);
        }
        // Lets two selector animations and a small margin go by: at 0.3 seconds each that would be
        // 0.7 seconds.
        driver.Advance(RoomDecor::SELECTOR_SECONDS * 2.0f + 0.1f);
        if (!room) return "the room closed";
    } else if (action == "variant") {
        // roomDecorIndex is the part being edited, negative when there is none; the variant is
        // checked against that part's own count.
        if (room->roomDecorIndex < 0) return "no part is open";
        int variant = IntField(request, "variant", -1);
        if (variant < 0 || variant >= room->VariantCount(room->roomDecorIndex))
            return "no such variant";
        room->OnItemTapped(variant);
        driver.Frames(1);
    } else if (action == "close") {
        room->OnHideSelector();
        // Closing needs no open part; the frame passes before the state is read for the answer.
        driver.Frames(1);
    } else if (action != "state" && action != "open") {
        return "unknown room action \"" + action + "\"";
    }
    answer["listDecorIndex"] = room->decorData.listDecorIndex;
    answer["open"] = room->roomDecorIndex;
    answer["coins"] = UserData::coin();
    return {};
}

}  // namespace

void DecorDriverCommands::Register(engine::Driver& driver) {
    // Both handlers keep a reference to driver, so it must outlive them.
    driver.Register("decor", [&driver](const Json& request, Json& answer) {
        return Decor(driver, request, answer);
    });
    driver.Register("room", [&driver](const Json& request, Json& answer) {
        return RoomCommand(driver, request, answer);
    });
}
