/*
 * Builds the doll prefab, turns off taps on its graphics and dresses it in one of two ways:
 * PremiumDollView for a topic of 0 or above, else the decor's own catalogue.
 */
#include "decor/view/DollPicture.h"

#include "decor/view/DecoreSceneController.h"
#include "dolls/DollImage.h"
#include "dolls/DollItemType.h"
#include "dolls/DollPrefab.h"
#include "dolls/premium/PremiumDollView.h"
#include "resources/Resources.h"
#include "runtime/GameObject.h"
#include "ui/Graphic.h"

engine::GameObject* DollPicture::Build(engine::GameObject* parent, const std::vector<int>& itemIds,
                                       int topicId) {
    engine::GameObject* go = DollPrefab::Build(parent);
    go->ForEachInSubtree([](engine::GameObject& node) {
        if (auto* g = node.GetComponent<engine::Graphic>()) g->raycastTarget = false;
    });
    auto* doll = go->GetComponent<DollImage>();
    if (!doll) return go;
    if (topicId >= 0) {
        PremiumDollView::Draw(*doll, itemIds, topicId);
        return go;
    }
    doll->decoreConfig =
        engine::Resources::Load<DollConfigScriptable>(DecoreSceneController::DOLL_CATALOGUE);
    const int skin = static_cast<int>(DollItemType::skin);
    // The skin entry of itemIds doubles as the model number. A list too short to hold it, or a
    // negative id, gives model 0. The hairs are set before UpdateSkinWithData draws the doll.
    int model =
        skin < static_cast<int>(itemIds.size()) ? itemIds[static_cast<std::size_t>(skin)] : 0;
    doll->listDefaultHairsForSkin = DollPrefab::HairsForModel(model < 0 ? 0 : model);
    if (doll->decoreConfig) doll->UpdateSkinWithData(itemIds);
    return go;
}
