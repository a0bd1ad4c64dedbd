// TabScrollDoll: the saved-doll list — the add cell, then every saved doll,
// newest first, each drawn from her look. The decor view places a doll when
// her cell is tapped (onPlaceDoll) and may answer deletes with its own prompt
// (deletePrompt); without one the list's host asks itself.
#pragma once

#include <string>
#include <vector>

#include "core/SavedCollections.h"
#include "core/ui/kit/UiPlace.h"
#include "runtime/Component.h"
#include "runtime/Object.h"
#include "runtime/Query.h"
#include "runtime/Signal.h"

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace engine

class DollCell;
class DollImage;

class TabScrollDoll : public engine::Component {
public:
    static constexpr const char* NAME = "TabScrollDoll";
    static constexpr const char* PREFAB = "Prefabs/TabScrollDoll";
    static constexpr float DEFAULT_POSITION_Y = 390.0f;
    static constexpr int COLUMNS = 3;
    static constexpr engine::Vec2 CELL_SIZE{280.0f, 400.0f};

    engine::Ref<engine::RectTransform> cellHolder;
    engine::Ref<engine::ScrollRect> scroll;
    engine::Ref<DollCell> addCell;
    std::vector<engine::Ref<DollCell>> listCharacters;

    // A doll cell was tapped: place her (the record and her picture).
    engine::Signal<const DollDecoreData&, DollImage*> onPlaceDoll;
    // Rename asked for the doll with this id.
    engine::Signal<int> onRenameDoll;
    // Delete asked; answered true when a prompt was shown for it.
    engine::Query<bool(int characterId)> deletePrompt;
    // No prompt answered: the host asks.
    engine::Signal<int> onDeleteAsked;
    // A cell left for the dress-up screen (a new doll, or Edit): a host that
    // outlives the scene change closes.
    engine::Signal<> onOpenDressUp;

    static TabScrollDoll* Build(engine::RectTransform* parent, const std::string& name,
                                const UiPlace& place);
    static engine::GameObject* BuildPrefab(engine::GameObject* parent);
    // The list while one exists.
    static TabScrollDoll* Instance();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // Only cells within (or a row from) the view keep their content on.
    void LateUpdate() override;

    void LoadListCharacters();
    DollImage* GetSpriteCharacterWithId(int id) const;
    DollImage* GetFirstCharacterImage() const;
    void RequestDelete(int characterId);
    // Removes the doll from the saved collection, saves and reloads.
    void DeleteCharacter(int characterId);

private:
    bool loaded_ = false;
};
