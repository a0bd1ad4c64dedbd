// DollNamePopup: names a doll — at most 12 characters and no name another
// saved doll has. In the home scene it renames the doll given by
// characterId (her own name counts as taken, so an unchanged name is
// refused); elsewhere it names the doll being dressed and saves her look,
// as a new doll or, when she is a saved doll being edited, into her record
// (her own name is then hers to keep).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/SavedCollections.h"
#include "runtime/Component.h"
#include "runtime/Object.h"

namespace engine {
class Button;
class GameObject;
class InputField;
class Text;
}  // namespace engine

class DollNamePopup : public engine::Component {
public:
    static constexpr const char* NAME = "DollNamePopup";
    static constexpr const char* POPUP_FILE = "PopupDollName";
    static constexpr int maxCharacterLength = 12;
    static constexpr const char* textFormatMaxCharacterLength = "*Maximum 12 characters";
    static constexpr const char* textThisNameIsExist = "*This name already exists";

    engine::Ref<engine::InputField> inputName;
    // Outside the home scene the doll being dressed is left out of it.
    std::vector<std::string> listCharacterNames;
    engine::Ref<engine::Text> txtStatus;
    engine::Ref<engine::Button> btnSave;
    int characterId = -1;
    DollDecoreData last;
    // Runs after a save in place of going home (a pending prompt's opener).
    std::function<void()> pendingOpener;
    // After a rename.
    std::function<void()> onRenamed;

    static engine::GameObject* Build(engine::GameObject* parent);
    // Characters, not bytes: a name in any script counts letter by letter.
    static int NameLength(const std::string& name);

    void OnEnable() override;

    void RefreshList();
    // The error for `name`, "" when it may be saved.
    std::string CheckStatusName(const std::string& name);
    bool IsNameHasExist(const std::string& name) const;
    void StartSaving();

private:
    bool InHomeScene() const;
    // Outside the home scene: the record a save writes (the dress-up
    // screen's, else the selected doll), or null without a game manager.
    DollDecoreData* DressedRecord() const;
    void Hide();
};
