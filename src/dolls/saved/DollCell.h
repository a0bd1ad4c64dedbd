// DollCell: one saved doll in the saved-doll list, drawn from her look, with
// her name and the rename, delete and edit buttons — or the add cell that
// starts a new doll. A tap on a doll cell asks for her to be placed in the
// decor picture.
#pragma once

#include <string>

#include "core/SavedCollections.h"
#include "runtime/Component.h"
#include "runtime/Object.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

class DollImage;
class TabScrollDoll;

class DollCell : public engine::Component {
public:
    bool isAddButton = false;
    DollDecoreData data;
    engine::Ref<DollImage> characterImage;
    engine::Ref<engine::Text> textName;
    engine::Ref<engine::GameObject> objButtonRename;
    engine::Ref<engine::GameObject> view;  // the cell's content
    engine::Ref<TabScrollDoll> list;

    static DollCell* Build(engine::RectTransform* parent, bool isAddButton);

    void SetData(const DollDecoreData& character);
    void LoadImage();
    void OnClick();
    void OnDelete();
    void OnEditSkin();
    void OnEdit();
};
