/*
 * Turns an item-id array into visible layers: entry i picks a sprite from list i of the catalogue,
 * and layer i shows it or is switched off. A full draw first patches the catalogue with the
 * model's own hair and face sprites, then goes slot by slot, placing face layers and drawing
 * through ChangeSpriteItem. A single change with the wear effect takes a longer path: flights go
 * to the layer's anchors, and each arrival runs PutOn, which swaps the sprite and punches the
 * scale. Those callbacks outlive the call, so they hold engine::Ref handles and test them first.
 */
#include "dolls/DollImage.h"

#include <algorithm>
#include <utility>

#include "dolls/DollItemType.h"
#include "dolls/EffectWearItem.h"
#include "dolls/GetPosFlyEffect.h"
#include "runtime/GameObject.h"
#include "tween/Tweens.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

namespace {

using engine::Image;
using engine::Vec3;

constexpr int slotOf(DollItemType t) {
    return static_cast<int>(t);
}

// The face layers placed from the face configuration on every full draw.
bool IsPlacedFaceLayer(int slot) {
    switch (static_cast<DollItemType>(slot)) {
        case DollItemType::eye:
        case DollItemType::eyebrow:
        case DollItemType::mascara:
        case DollItemType::eyeshadow:
        case DollItemType::lip:
            return true;
        default:
            return false;
    }
}

// Clears the shared flag whether or not an effect ran, so code waiting on it is released on the
// paths that start no flight too.
void EffectDone() {
    if (auto* effect = EffectWearItem::Instance()) effect->IsEffectPlaying = false;
}

void Show(Image& layer, const std::string& sprite) {
    layer.sprite = sprite;
    // An image without a sprite would draw a solid rectangle; an item whose
    // picture did not load must look like nothing instead.
    layer.SetEnabled(!sprite.empty());
}

Vec3 WorldPosition(engine::GameObject& go) {
    engine::RectTransform::Of(go).SyncChain();
    return go.transform().position();
}

}  // namespace

// Has 18 entries for 17 slots; the draw loop stops at the shorter of array and layers, so the
// extra entry is harmless.
const std::vector<int>& DollImage::EmptyDoll() {
    static const std::vector<int> empty = {0,  0,  -1, 0,  0,  0,  -1, 0,  -1,
                                           -1, -1, -1, -1, -1, -1, -1, -1, -1};
    return empty;
}

// Null covers both a slot outside the list and a slot whose Ref holds no image, so callers need
// just one test.
Image* DollImage::Layer(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(listDecoreObjects.size())) return nullptr;
    return listDecoreObjects[static_cast<std::size_t>(slot)].get();
}

void DollImage::UpdateSkinWithData(const std::vector<int>& listItemIdSelected) {
    UpdateSkinWithData(std::make_shared<std::vector<int>>(listItemIdSelected));
}

void DollImage::UpdateSkinWithData(std::shared_ptr<std::vector<int>> listItemIdSelected) {
    // A null array becomes a fresh empty one, which keeps listItemId non-null. An empty array
    // draws no slot: the layers stay as they were.
    listItemId =
        listItemIdSelected ? std::move(listItemIdSelected) : std::make_shared<std::vector<int>>();
    // Only the first face configuration is used. Without one, the face layers are drawn wherever
    // they already stand.
    ModelFaceTransformConfig* face = faceDecore && !faceDecore->listModelFacesConfig.empty()
                                         ? &faceDecore->listModelFacesConfig[0]
                                         : nullptr;
    // Must come before the loop, which reads its sprites from the lists changed here.
    SubstituteFaceSprites(face);

    // Keep the array alive through the loop even if a draw swaps listItemId.
    std::shared_ptr<std::vector<int>> ids = listItemId;
    std::size_t count = std::min(ids->size(), listDecoreObjects.size());
    for (std::size_t i = 0; i < count; ++i) {
        int slot = static_cast<int>(i);
        // Placed even when the entry is -1: ChangeSpriteItem does no placing, so an item put on
        // later by itself relies on the layer being in position already.
        if (face && IsPlacedFaceLayer(slot)) {
            if (Image* layer = Layer(slot))
                UpdateFaceTransform(layer->rectTransform(), face->listTransformsData);
        }
        if ((*ids)[i] == -1) {
            DisableItem(slot);
        } else {
            ChangeSpriteItem(ids, slot, false);
        }
    }
}

// Edits the shared catalogue, so its lists hold whatever the latest full draw by one of its dolls
// put there. Repeating this on each full draw is what makes the doll being drawn get its own hair
// and face.
void DollImage::SubstituteFaceSprites(ModelFaceTransformConfig* face) {
    if (!decoreConfig) return;
    auto& lists = decoreConfig->listDecoreSprites;
    auto list = [&](DollItemType t) -> std::vector<std::string>* {
        auto s = static_cast<std::size_t>(slotOf(t));
        return s < lists.size() ? &lists[s].sprites : nullptr;
    };
    // Only hair item 0 is swapped; the other hair ids keep their catalogue sprites.
    if (auto* hair = list(DollItemType::hair);
        hair && !hair->empty() && !listDefaultHairsForSkin.empty()) {
        (*hair)[0] = listDefaultHairsForSkin[0];
    }
    if (!face) return;
    // A face configuration without paths for a slot leaves the catalogue's
    // own list rather than wiping it.
    auto replace = [&](DollItemType t, const std::vector<std::string>& sprites) {
        if (auto* target = list(t); target && !sprites.empty()) *target = sprites;
    };
    // These lists are replaced whole, so an id in these three slots then indexes the face
    // configuration's list.
    replace(DollItemType::mascara, face->GetCacheListSpriteMascara());
    replace(DollItemType::eyeshadow, face->GetCacheListSpriteEyeShadow());
    replace(DollItemType::lip, face->GetCacheListSpriteLip());
}

void DollImage::ChangeSpriteItem(std::shared_ptr<std::vector<int>> listItemIdSelected, int i,
                                 bool isShowEffect) {
    // The array is taken over before any check, so it is kept even when the slot turns out to have
    // nothing to draw.
    listItemId =
        listItemIdSelected ? std::move(listItemIdSelected) : std::make_shared<std::vector<int>>();
    const std::vector<int>& ids = *listItemId;
    Image* layer = Layer(i);
    const std::vector<ListSpriteData>* lists =
        decoreConfig ? &decoreConfig->listDecoreSprites : nullptr;
    bool known = layer && lists && i >= 0 && i < static_cast<int>(ids.size()) &&
                 i < static_cast<int>(lists->size());
    // The 0 is only a filler for an unknown slot; the !known test below comes first, so neither it
    // nor the null sprites pointer is used.
    int id = known ? ids[static_cast<std::size_t>(i)] : 0;
    const auto* sprites = known ? &(*lists)[static_cast<std::size_t>(i)].sprites : nullptr;
    // With five sprites, id 4 draws the last one, id 5 leaves the layer untouched, and -1 hides
    // it.
    if (!known || id >= static_cast<int>(sprites->size())) {
        // Nothing to draw: the layer stays as it was.
    } else if (id < 0) {
        layer->SetEnabled(false);
    } else {
        const std::string& sprite = (*sprites)[static_cast<std::size_t>(id)];
        std::vector<int> anchors =
            isShowEffect ? GetPosFlyEffect::IdChild(i, id) : std::vector<int>{};
        if (!anchors.empty() && EffectWearItem::Instance()) {
            // The last punch clears the effect flag.
            WearWithEffect(i, sprite, anchors);
            return;
        }
        Show(*layer, sprite);
    }
    EffectDone();
}

// The caller has already checked that the layer and the EffectWearItem exist; neither is tested
// again here.
void DollImage::WearWithEffect(int slot, const std::string& sprite,
                               const std::vector<int>& anchors) {
    Image* layer = Layer(slot);
    EffectWearItem* effect = EffectWearItem::Instance();
    engine::GameObject& go = *layer->gameObject();
    engine::Ref<DollImage> self(this);
    // Each anchor gets its own flight and each arrival calls PutOn, so a slot with two anchors
    // shows its sprite and punches twice.
    for (int a : anchors) {
        // A layer without that anchor still gets its item, from its centre.
        engine::GameObject* anchor = go.GetChild(a);
        Vec3 target = WorldPosition(anchor ? *anchor : go);
        // The sprite path is captured by value, because a full draw during the flight may replace
        // the catalogue string it came from.
        effect->ShowEffect(target, [self, slot, sprite] {
            if (self) {
                self->PutOn(slot, sprite);
            } else {
                EffectDone();  // the doll went during the flight
            }
        });
    }
}

void DollImage::PutOn(int slot, const std::string& sprite) {
    Image* layer = Layer(slot);
    if (!layer) {
        EffectDone();
        return;
    }
    engine::Transform& t = layer->transform();
    // try_emplace keeps an entry that is already there. If the layer rests at 1.0 and a second
    // arrival finds it at 1.05 in mid-punch, rest is still 1.0, so repeated punches cannot make
    // the layer grow.
    Vec3 rest = restScales_.try_emplace(slot, t.localScale()).first->second;
    Show(*layer, sprite);
    // The running tween is stopped before the scale is reset; otherwise it could write over the
    // rest scale while the new punch starts from it.
    engine::KillTweensOf(layer->gameObject());
    t.SetLocalScale(rest);
    float p = slot == slotOf(DollItemType::dress) ? PUNCH_DRESS : PUNCH_OTHER;
    engine::Ref<DollImage> self(this);
    engine::Ref<Image> layerRef(layer);
    engine::DOPunchScale(t, Vec3{p, p, p}, PUNCH_SECONDS, 1, 0.01f)
        .OnComplete([self, layerRef, slot, rest] {
            // The scale is set exactly, so no remainder of the punch stays. Erasing the entry lets
            // the next punch read the scale afresh, which matters when a face placement has
            // changed it in between.
            if (layerRef) layerRef->transform().SetLocalScale(rest);
            if (self) self->restScales_.erase(slot);
            EffectDone();
        });
}

void DollImage::DisableItem(int i) {
    if (Image* layer = Layer(i)) layer->SetEnabled(false);
}

void DollImage::UpdateFaceTransform(engine::RectTransform& inputTransform,
                                    const std::vector<ItemTransformData>& listData) {
    const std::string& name = inputTransform.gameObject()->name();
    const ItemTransformData* match = nullptr;
    for (const auto& data : listData) {
        if (data.partName == name) match = &data;
    }
    if (!match) return;
    // Settle the rect first so the move below is taken as a move of the rect.
    inputTransform.SyncTransform();
    inputTransform.transform().SetLocalPosition(
        {match->position_x, match->position_y, match->position_z});
    inputTransform.SetSizeDelta({match->sizeDelta_x, match->sizeDelta_y});
    inputTransform.transform().SetLocalScale({match->scale_x, match->scale_y, match->scale_z});
    inputTransform.SyncTransform();
}

// The const vector selects the copying overload, so later edits through listItemId cannot reach
// the static empty doll.
void DollImage::ResetCharacter() {
    UpdateSkinWithData(EmptyDoll());
}
