/*
 * Rebuilds a still picture of a saved decoration record inside a given view, keeping nothing
 * between calls. It empties the view, lays down the background, then adds the record's items from
 * last to first, so that earlier entries are drawn on top. An item becomes either a saved doll or
 * a catalogue picture with optional text, and one that can't be resolved is left out. Positions
 * and scales are the saved ones; nothing here shrinks them to the view's size.
 */
#include "decor/view/DecoreThumbnail.h"

#include <algorithm>

#include "core/GameManagerData.h"
#include "decor/objects/DecoreObject.h"
#include "decor/objects/DecoreObjectPrefab.h"
#include "decor/view/DecoreSceneController.h"
#include "decor/view/DollPicture.h"
#include "json/Utf8.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

void DecoreThumbnail::Fill(engine::RectTransform& view, const ImageDecoreData& data,
                           const DecoreItemConfigScriptable& config, float tileMultiplier) {
    engine::GameObject* go = view.gameObject();
    // Counting down keeps the remaining indexes valid even if a destroyed child leaves the list at
    // once.
    for (int i = go->childCount() - 1; i >= 0; --i) engine::Engine::Get().Destroy(go->GetChild(i));
    engine::RectTransform* bg = engine::RectTransform::Create("thumbnailBackground", go);
    bg->Stretch();
    auto* bgImage = bg->gameObject()->AddComponent<engine::Image>();
    bgImage->raycastTarget = false;
    DecoreSceneController::DrawBackground(*bgImage, &config, data.idBackground, data.bgColor,
                                          tileMultiplier);

    GameManagerData* manager = GameManagerData::Instance();
    const auto& items = data.listImageDecoreItems;
    // With 350 items, 300 are shown: the loop runs from index 299 down to 0, and the bottom-most
    // entries 300 to 349 are skipped.
    int shown = std::min(static_cast<int>(items.size()), DecoreSceneController::MAX_PLACED_OBJECTS);
    for (int i = shown - 1; i >= 0; --i) {
        const ImageDecoreItemData& item = items[static_cast<std::size_t>(i)];
        engine::Vec3 scale = DecoreObject::SafeScale(item.scaleX, item.scaleY);
        engine::RectTransform* rt = engine::RectTransform::Create("thumbnailObject", go);
        rt->SetAnchoredPosition({static_cast<float>(item.posX), static_cast<float>(item.posY)});
        rt->transform().SetLocalScale(scale);
        rt->transform().SetLocalEulerAngles(
            {0.0f, 0.0f, DecoreObject::AngleOf(item.localRotation)});
        // An id of -1 marks a catalogue item; with another value the doll branch handles the entry
        // and its decoreId and itemId are not looked at.
        if (item.characterId != -1) {
            const DollDecoreData* doll =
                manager ? manager->GetCharacterDataWithId(item.characterId) : nullptr;
            if (!doll) {
                engine::Engine::Get().Destroy(rt->gameObject());  // the doll is gone: left out
                continue;
            }
            rt->SetSizeDelta(
                {DecoreObjectPrefab::DOLL_OBJECT_SIDE, DecoreObjectPrefab::DOLL_OBJECT_SIDE});
            engine::GameObject* picture = DollPicture::Build(
                rt->gameObject(), doll->listSelectedItemId, doll->characterTopicId);
            // Offset and scale go on the inner picture, so the saved position, rotation and scale
            // on the parent apply to the doll as a whole.
            engine::RectTransform::Of(*picture).SetAnchoredPosition(
                {0.0f, DecoreObjectPrefab::DOLL_OFFSET_Y});
            picture->transform().SetLocalScale(
                {DecoreObjectPrefab::DOLL_SCALE, DecoreObjectPrefab::DOLL_SCALE, 1.0f});
            continue;
        }
        std::string sprite = config.Sprite(item.decoreId, item.itemId);
        if (sprite.empty()) {
            engine::Engine::Get().Destroy(rt->gameObject());
            continue;
        }
        auto* image = rt->gameObject()->AddComponent<engine::Image>();
        image->sprite = sprite;
        image->raycastTarget = false;
        // Must follow the sprite assignment, as the size is taken from the picture.
        image->SetNativeSize();
        if (!item.messageText.empty()) {
            engine::RectTransform* textRect =
                engine::RectTransform::Create("thumbnailText", rt->gameObject());
            textRect->SetSizeDelta({300.0f, 140.0f});
            textRect->SetAnchoredPosition({0.0f, 24.0f});
            // Undoes a mirrored parent so the words stay readable: a parent x scale of -2 times -1
            // gives +2, while the picture itself remains flipped.
            textRect->transform().SetLocalScale({scale.x < 0.0f ? -1.0f : 1.0f, 1.0f, 1.0f});
            auto* text = textRect->gameObject()->AddComponent<engine::Text>();
            // Cut to a few lines' worth; a cut inside a character is mended.
            text->text =
                engine::ReplaceInvalidUtf8(std::string_view(item.messageText).substr(0, 800));
            text->alignment = engine::TextAnchor::MiddleCenter;
            text->color = {0.36f, 0.22f, 0.27f, 1.0f};
            text->bold = true;
            text->resizeTextForBestFit = true;
            text->resizeTextMinSize = 16;
            text->resizeTextMaxSize = 44;
            text->raycastTarget = false;
        }
    }
}
