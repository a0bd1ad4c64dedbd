// A booted engine with an empty scene, a canvas holding a doll built by the
// prefab, a small in-memory catalogue (three items a slot, "Test/<slot>_<i>")
// and a face configuration of its own whose sprite paths are real content.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dolls/DollCatalogue.h"
#include "dolls/DollImage.h"
#include "dolls/DollItemType.h"
#include "dolls/DollPrefab.h"
#include "dolls/EffectWearItem.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/UiScreen.h"

namespace dolltest {

// For slot 0, the eye, item 2 gives "Test/eye_2".
inline std::string TestSprite(int slot, int item) {
    return "Test/" + std::string(DollItemTypeName(slot)) + "_" + std::to_string(item);
}

inline std::shared_ptr<DollConfigScriptable> SmallCatalogue(int itemsPerSlot = 3) {
    auto c = std::make_shared<DollConfigScriptable>();
    for (int s = 0; s < DOLL_SLOT_COUNT; ++s) {
        ListSpriteData list;
        for (int i = 0; i < itemsPerSlot; ++i) list.sprites.push_back(TestSprite(s, i));
        // One list per slot, added in slot order, so the list's index is the slot number.
        c->listDecoreSprites.push_back(list);
    }
    return c;
}

inline std::vector<std::string> Paths(const std::string& slot, std::initializer_list<int> items) {
    std::vector<std::string> out;
    for (int i : items) {
        std::string n = std::to_string(i);
        // Pads to two digits: lip with 7 gives "Dolls/lip/lip_common_07", and 12 stays 12.
        out.push_back("Dolls/" + slot + "/" + slot + "_common_" + (n.size() < 2 ? "0" + n : n));
    }
    return out;
}

// Holds one model configuration, at index 0, without placements; a test that needs those sets them
// itself.
inline std::shared_ptr<FaceDecoreScriptable> SmallFace() {
    auto f = std::make_shared<FaceDecoreScriptable>();
    ModelFaceTransformConfig config;
    config.listPathsMascara = Paths("mascara", {0, 1, 2});
    config.listPathsEyeShadow = Paths("eyeshadow", {0, 1, 2});
    config.listPathsLip = Paths("lip", {0, 1, 2});
    f->listModelFacesConfig.push_back(config);
    return f;
}

// Shared ownership because the doll keeps the given array itself, and a test may go on editing it.
inline std::shared_ptr<std::vector<int>> Ids(std::vector<int> ids) {
    return std::make_shared<std::vector<int>>(std::move(ids));
}

class DollTest : public ::testing::Test {
protected:
    // The order matters: engine is initialised first, then booted with an empty scene, and then
    // the canvas, the doll and its data are built on it. withEffect adds an EffectWearItem, which
    // the fixture otherwise leaves out of the scene.
    explicit DollTest(bool withEffect = false) : engine(Options()) {
        engine.scenes().Register(0, "dolls", [] {});
        engine.Boot(0);
        canvas = engine::RectTransform::Create("Canvas");
        canvas->gameObject()->AddComponent<engine::Canvas>();
        doll = DollPrefab::Build(canvas->gameObject())->GetComponent<DollImage>();
        catalogue = SmallCatalogue();
        doll->decoreConfig = catalogue;
        doll->faceDecore = SmallFace();
        doll->listDefaultHairsForSkin = {"Dolls/hair/hair_default_00"};
        if (withEffect) {
            effect = EffectWearItem::Create(canvas->gameObject());
            effect->PosButtonItem = engine::UiScreen::Get().CanvasToWorld({100.0f, 1800.0f});
        }
    }
    static engine::EngineOptions Options() {
        engine::EngineOptions o;
        // A fixed seed makes random choices drawn from the engine's seed repeat from run to run.
        o.seed = 1234;
        return o;
    }

    // There is no range check: slot must be an index of listDecoreObjects, 0 to 16 for this doll.
    engine::Image& Layer(int slot) {
        return *doll->listDecoreObjects[static_cast<std::size_t>(slot)];
    }
    static int S(DollItemType t) { return static_cast<int>(t); }
    static engine::Vec2 CanvasPoint(engine::GameObject& go) {
        // Brings the rect chain up to date first, so the world position read next is not a stale
        // one.
        engine::RectTransform::Of(go).SyncChain();
        return engine::UiScreen::Get().WorldToCanvas(go.transform().position());
    }

    engine::Engine engine;
    engine::RectTransform* canvas = nullptr;
    DollImage* doll = nullptr;
    EffectWearItem* effect = nullptr;
    // The same object the doll uses, so lists the doll rewrites while drawing can be read here.
    std::shared_ptr<DollConfigScriptable> catalogue;
};

}  // namespace dolltest
