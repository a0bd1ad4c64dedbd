// SavedDollsPopup: the player's saved dolls in a popup of their own — the
// saved-doll list with its rename (through the naming popup) and a delete
// question for when no decor view is there to ask it.
#pragma once

#include "runtime/Component.h"
#include "runtime/Object.h"

namespace engine {
class GameObject;
}

class DollNamePopup;
class TabScrollDoll;

class SavedDollsPopup : public engine::Component {
public:
    static constexpr const char* NAME = "SavedDollsPopup";
    static constexpr const char* POPUP_FILE = "PopupSavedDolls";
    static constexpr const char* DELETE_QUESTION = "Delete this doll?";

    engine::Ref<TabScrollDoll> tabScrollDoll;
    engine::Ref<DollNamePopup> namePopup;
    engine::Ref<engine::GameObject> objDeleteQuestion;
    int pendingDeleteId = -1;

    static engine::GameObject* Build(engine::GameObject* parent);

    void OnEnable() override;
    void AskDelete(int characterId);
    void OnDeleteYes();
    void OnDeleteNo();
    void OpenRename(int characterId);
    void Hide();
};
