// DollImage: draws a doll from its item-id array, one image layer per slot,
// from the catalogue its owner sets. Every doll picture of the game (the
// dress-up doll, the opponent, wardrobe cells, previews) is one of these;
// the dress-up screen also plays the wear effect through it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "dolls/DollCatalogue.h"
#include "runtime/Component.h"
#include "runtime/Math.h"
#include "runtime/Object.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

class DollImage : public engine::Component {
public:
    static constexpr float PUNCH_DRESS = 0.034f;
    static constexpr float PUNCH_OTHER = 0.068f;
    static constexpr float PUNCH_SECONDS = 0.25f;

    // One layer per slot, in slot order; each named after its slot, with the
    // wear-effect anchors as children.
    std::vector<engine::Ref<engine::Image>> listDecoreObjects;
    // The catalogue drawn from; shared with everyone who loaded it, and
    // edited in place by the face-sprite substitution.
    std::shared_ptr<DollConfigScriptable> decoreConfig;
    std::shared_ptr<FaceDecoreScriptable> faceDecore;
    // Element 0 is drawn for hair item 0 (the model's own hair).
    std::vector<std::string> listDefaultHairsForSkin;
    // The item-id array last drawn. It is the owner's own array, shared and
    // never copied, so the owner's later edits are seen here.
    std::shared_ptr<std::vector<int>> listItemId = std::make_shared<std::vector<int>>();

    // Draws the whole doll from ids, without effects, and keeps ids.
    void UpdateSkinWithData(std::shared_ptr<std::vector<int>> listItemIdSelected);
    // The same for a look the caller does not keep: draws (and keeps) a copy.
    void UpdateSkinWithData(const std::vector<int>& listItemIdSelected);
    // Draws slot i from entry i of ids, with the wear effect when asked and
    // the slot has one.
    void ChangeSpriteItem(std::shared_ptr<std::vector<int>> listItemIdSelected, int i,
                          bool isShowEffect);
    // Hides the layer of slot i; its sprite stays.
    void DisableItem(int i);
    // Places a layer from the last entry whose partName is the layer's name;
    // no entry leaves it where it is.
    static void UpdateFaceTransform(engine::RectTransform& inputTransform,
                                    const std::vector<ItemTransformData>& listData);
    // Draws the built-in empty doll.
    void ResetCharacter();

    // eye, skin, eyebrow, mascara, eyeshadow and lip at item 0, nothing else.
    static const std::vector<int>& EmptyDoll();

private:
    engine::Image* Layer(int slot) const;
    void SubstituteFaceSprites(ModelFaceTransformConfig* face);
    void WearWithEffect(int slot, const std::string& sprite, const std::vector<int>& anchors);
    // The arrival of one flight: show the item and punch its layer.
    void PutOn(int slot, const std::string& sprite);

    // Layers being punched, with the scale they go back to. A second punch
    // on the same layer (the other earring, a quick re-tap) starts from
    // this scale, not from wherever the first one had got to.
    std::map<int, engine::Vec3> restScales_;
};
