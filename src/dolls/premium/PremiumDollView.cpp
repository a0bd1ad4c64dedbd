/*
 * Puts a doll into a UI box and dresses it from a list of item ids. Add builds and scales the
 * prefab; Draw then picks the topic's catalogue and the hairs before applying the items.
 * ModelSelector uses both for its large doll and its portraits.
 */
#include "dolls/premium/PremiumDollView.h"

#include <algorithm>

#include "core/FashionEventConfig.h"
#include "dolls/DollImage.h"
#include "dolls/DollPrefab.h"
#include "resources/Resources.h"
#include "runtime/GameObject.h"
#include "ui/RectTransform.h"

namespace {

constexpr const char* TOPICS = "Config/FashionEventConfig";
constexpr const char* CATALOGUE_PREFIX = "ListSpriteTopics/DecoreConfig";

}  // namespace

DollImage* PremiumDollView::Add(engine::RectTransform* parent, const std::string& name,
                                const UiPlace& place, engine::Vec2 box) {
    engine::RectTransform* holder = UiRect::Create(name, parent, place);
    engine::GameObject* doll = DollPrefab::Build(holder->gameObject());
    engine::RectTransform& rt = engine::RectTransform::Of(*doll);
    engine::Vec2 size = rt.sizeDelta();
    // The smaller ratio fits the whole doll without distortion: 600 by 1000 in a box of 360 by 600
    // gives 0.6. A doll without a size keeps scale 1, avoiding a division by zero.
    float scale = size.x > 0.0f && size.y > 0.0f ? std::min(box.x / size.x, box.y / size.y) : 1.0f;
    rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt.SetAnchoredPosition({0.0f, 0.0f});
    doll->transform().SetLocalScale({scale, scale, 1.0f});
    return doll->GetComponent<DollImage>();
}

void PremiumDollView::Draw(DollImage& doll, const std::vector<int>& itemIds, int topicId) {
    std::optional<FashionEventModelData> found = Topic(topicId);
    const std::string topic = found ? found->eventName : std::string();
    // If the load fails, the doll keeps the catalogue it already had.
    if (auto catalogue = engine::Resources::Load<DollConfigScriptable>(CATALOGUE_PREFIX + topic))
        doll.decoreConfig = catalogue;
    // The second id selects the hairs; shorter lists use model 0.
    doll.listDefaultHairsForSkin = DollPrefab::HairsForModel(itemIds.size() > 1 ? itemIds[1] : 0);
    doll.UpdateSkinWithData(itemIds);
}

std::optional<FashionEventModelData> PremiumDollView::Topic(int topicId) {
    auto topics = engine::Resources::Load<FashionEventConfigScriptable>(TOPICS);
    if (!topics || topics->listFashionEvents.empty()) return std::nullopt;
    // Out-of-range ids, such as -1 or 12 among five topics, fall back to the first topic.
    std::size_t t =
        topicId >= 0 && static_cast<std::size_t>(topicId) < topics->listFashionEvents.size()
            ? static_cast<std::size_t>(topicId)
            : 0;
    return topics->listFashionEvents[t];
}
