/*
 * Drives one doll through item arrays and reads back what its layers show. Slot numbers index the
 * array, the layers and the catalogue's lists alike; a full draw also puts the face
 * configuration's makeup and the default hair into the shared catalogue. The tests build on that
 * path: shown and hidden items, short or unusable input, face placement, and cached makeup sprites
 * with their fallback to the catalogue.
 */
#include <gtest/gtest.h>

#include "DollFixture.h"
#include "ui/UiRenderer.h"

using dolltest::DollTest;
using dolltest::Ids;
using dolltest::TestSprite;

namespace {

// 18 entries: item `item` in every slot.
std::vector<int> AllItems(int item) {
    // One more than the 17 layers, so a full array also carries an entry without a layer.
    return std::vector<int>(18, item);
}

}  // namespace

TEST_F(DollTest, DressItemZeroIsDrawnAndOnlyMinusOneHidesIt) {
    const int dress = S(DollItemType::dress);
    struct Row {
        int item;
        bool shown;
        std::string sprite;
    };
    // The rows run in order on one doll: the hidden row keeps item 2's sprite because the row
    // before put it there, and the last shows that a hidden layer comes back.
    const Row rows[] = {
        {0, true, TestSprite(dress, 0)},
        {2, true, TestSprite(dress, 2)},
        {-1, false, TestSprite(dress, 2)},  // hidden, keeping its sprite
        {0, true, TestSprite(dress, 0)},
    };
    for (const Row& r : rows) {
        auto ids = Ids(DollImage::EmptyDoll());
        (*ids)[static_cast<std::size_t>(dress)] = r.item;
        doll->UpdateSkinWithData(ids);
        EXPECT_EQ(Layer(dress).enabled(), r.shown) << r.item;
        EXPECT_EQ(Layer(dress).sprite, r.sprite) << r.item;
    }
}

TEST_F(DollTest, ArrayLengthDecidesWhichLayersAreDrawn) {
    // 18 entries on 17 layers: all 17 drawn, index 17 ignored.
    auto ids = Ids(AllItems(1));
    (*ids)[17] = 2;
    doll->UpdateSkinWithData(ids);
    ASSERT_EQ(doll->listDecoreObjects.size(), 17u);
    for (int s = 0; s < DOLL_SLOT_COUNT; ++s) {
        EXPECT_TRUE(Layer(s).enabled()) << s;
        EXPECT_FALSE(Layer(s).sprite.empty()) << s;
    }
    EXPECT_EQ(Layer(S(DollItemType::hat)).sprite, TestSprite(S(DollItemType::hat), 1));
    // The owner's array itself is kept, so its later edits are seen.
    EXPECT_EQ(doll->listItemId.get(), ids.get());
    (*ids)[S(DollItemType::hat)] = 2;
    EXPECT_EQ((*doll->listItemId)[S(DollItemType::hat)], 2);

    // A short array draws its own slots and leaves the rest as they are.
    doll->UpdateSkinWithData(Ids({2, 2, 2}));
    // Three entries cover slots 0 to 2; eyebrow and bag lie beyond them and stay as drawn before.
    // Hair item 2 still has its catalogue sprite, since the default hair replaces entry 0 alone.
    EXPECT_EQ(Layer(S(DollItemType::hair)).sprite, TestSprite(S(DollItemType::hair), 2));
    EXPECT_EQ(Layer(S(DollItemType::eyebrow)).sprite, TestSprite(S(DollItemType::eyebrow), 1));
    EXPECT_TRUE(Layer(S(DollItemType::bag)).enabled());

    // Nothing at all, or no array: nothing changes and nothing breaks.
    doll->UpdateSkinWithData(Ids({}));
    doll->UpdateSkinWithData(std::shared_ptr<std::vector<int>>());
    // A null array is ignored, so the doll holds on to an array it had before.
    EXPECT_TRUE(doll->listItemId);
    EXPECT_EQ(Layer(S(DollItemType::hair)).sprite, TestSprite(S(DollItemType::hair), 2));
}

TEST_F(DollTest, ResetCharacterDrawsTheEmptyDoll) {
    doll->UpdateSkinWithData(Ids(AllItems(2)));
    doll->ResetCharacter();
    EXPECT_EQ(*doll->listItemId, DollImage::EmptyDoll());
    for (int s = 0; s < DOLL_SLOT_COUNT; ++s) {
        // The expectation comes from EmptyDoll itself: a slot with entry 0 must show, and one with
        // another value must be hidden.
        bool shown = DollImage::EmptyDoll()[static_cast<std::size_t>(s)] == 0;
        EXPECT_EQ(Layer(s).enabled(), shown) << DollItemTypeName(s);
    }
    EXPECT_EQ(Layer(S(DollItemType::eye)).sprite, TestSprite(0, 0));
}

TEST_F(DollTest, MissingItemsDrawNothingAndLeaveTheLayer) {
    const int shoe = S(DollItemType::shoe);
    // Shoe item 1 is the state that must survive each case below. Several cases ask for item 0, so
    // a draw that wrongly went through would change the sprite and be noticed.
    doll->UpdateSkinWithData(Ids(AllItems(1)));
    ASSERT_EQ(Layer(shoe).sprite, TestSprite(shoe, 1));

    struct Case {
        const char* what;
        std::function<void()> draw;
    };
    const Case cases[] = {
        {"index beyond the slot's list",
         [&] {
             // The slot holds three items, 0 to 2, so 3 is the first index past the end.
             auto ids = Ids(AllItems(1));
             (*ids)[shoe] = 3;
             doll->ChangeSpriteItem(ids, shoe, false);
         }},
        {"index far beyond, full draw",
         [&] {
             auto ids = Ids(AllItems(1));
             (*ids)[shoe] = 1000;
             doll->UpdateSkinWithData(ids);
         }},
        {"slot with no list",
         [&] {
             // Works on a copy cut to slots 0 to 9, because resizing the shared catalogue would
             // take the lists away from the later cases too.
             auto shortCatalogue = std::make_shared<DollConfigScriptable>(*catalogue);
             shortCatalogue->listDecoreSprites.resize(10);
             doll->decoreConfig = shortCatalogue;
             doll->ChangeSpriteItem(Ids(AllItems(0)), shoe, true);
             doll->UpdateSkinWithData(Ids(AllItems(0)));
             doll->decoreConfig = catalogue;
         }},
        {"slot beyond the array",
         [&] {
             doll->ChangeSpriteItem(Ids({0, 0, 0}), shoe, false);
         }},
        {"no catalogue",
         [&] {
             doll->decoreConfig.reset();
             doll->UpdateSkinWithData(Ids(AllItems(0)));
             doll->decoreConfig = catalogue;
         }},
        {"slots that have no layer",
         [&] {
             doll->ChangeSpriteItem(Ids(AllItems(0)), -1, true);
             // The array has an entry 17 but there is no layer 17, so the number of layers has to
             // bound the slot, not the array's length alone.
             doll->ChangeSpriteItem(Ids(AllItems(0)), 17, true);
             doll->ChangeSpriteItem(Ids(AllItems(0)), 400, true);
             doll->DisableItem(-3);
             doll->DisableItem(17);
         }},
    };
    for (const Case& c : cases) {
        c.draw();
        EXPECT_TRUE(Layer(shoe).enabled()) << c.what;
        EXPECT_EQ(Layer(shoe).sprite, TestSprite(shoe, 1)) << c.what;
    }
}

TEST_F(DollTest, WithoutAnEffectInTheSceneTheItemIsPutOnAtOnce) {
    const int hat = S(DollItemType::hat);
    // The last argument asks for the wear effect; with no EffectWearItem in the scene the sprite
    // must be in place when the call returns.
    doll->ChangeSpriteItem(Ids(AllItems(2)), hat, true);
    EXPECT_TRUE(Layer(hat).enabled());
    EXPECT_EQ(Layer(hat).sprite, TestSprite(hat, 2));
}

TEST_F(DollTest, FacePlacementUsesTheLastEntryWithTheLayersName) {
    // Values differ per entry so the one used can be told apart: x 30 gives position (30, -30, 3),
    // and width 200 gives size 200 x 400.
    auto entry = [](const char* part, float x, float w, float scale) {
        ItemTransformData d;
        d.partName = part;
        d.position_x = x;
        d.position_y = -x;
        d.position_z = 3;
        d.sizeDelta_x = w;
        d.sizeDelta_y = w * 2;
        d.scale_x = d.scale_y = scale;
        return d;
    };
    const std::vector<ItemTransformData> placements = {
        entry("eye", 10, 100, 0.5f),
        entry("lip", 20, 120, 1.5f),
        entry("eye", 30, 200, 2.0f),
        entry("cushion", 40, 300, 3.0f),
    };
    engine::RectTransform& eye = Layer(S(DollItemType::eye)).rectTransform();
    DollImage::UpdateFaceTransform(eye, placements);
    eye.SyncChain();  // the placement must survive the rect's own sync
    EXPECT_EQ(eye.transform().localPosition(), (engine::Vec3{30, -30, 3}));
    EXPECT_EQ(eye.sizeDelta(), (engine::Vec2{200, 400}));
    EXPECT_EQ(eye.transform().localScale(), (engine::Vec3{2, 2, 1}));

    // A layer with no entry stays where it is.
    engine::RectTransform& hat = Layer(S(DollItemType::hat)).rectTransform();
    // No entry carries the hat's name, so its position must not move and its size must stay the
    // prefab's 600 x 1000.
    engine::Vec3 hatBefore = hat.transform().localPosition();
    DollImage::UpdateFaceTransform(hat, placements);
    EXPECT_EQ(hat.transform().localPosition(), hatBefore);
    EXPECT_EQ(hat.sizeDelta(), (engine::Vec2{600, 1000}));

    // A full draw places eye, eyebrow, mascara, eyeshadow and lip only: the
    // cushion entry is not used.
    doll->faceDecore->listModelFacesConfig[0].listTransformsData = placements;
    doll->UpdateSkinWithData(Ids(AllItems(0)));
    engine::RectTransform& lip = Layer(S(DollItemType::lip)).rectTransform();
    EXPECT_EQ(lip.transform().localPosition(), (engine::Vec3{20, -20, 3}));
    EXPECT_EQ(lip.transform().localScale(), (engine::Vec3{1.5f, 1.5f, 1}));
    EXPECT_EQ(Layer(S(DollItemType::cushion)).rectTransform().sizeDelta(),
              (engine::Vec2{600, 1000}));
    EXPECT_EQ(Layer(S(DollItemType::cushion)).transform().localScale(), (engine::Vec3{1, 1, 1}));
}

TEST_F(DollTest, FaceSpritesAndDefaultHairReplaceTheCataloguesLists) {
    auto& face = doll->faceDecore->listModelFacesConfig[0];
    doll->listDefaultHairsForSkin = {"Dolls/hair/hair_default_03", "Dolls/hair/hair_default_04"};
    doll->UpdateSkinWithData(Ids(AllItems(0)));
    // A reference to the catalogue's own lists, so the results of later draws show through it.
    const auto& lists = catalogue->listDecoreSprites;
    // Of the two default hairs the first goes to entry 0; the second is not placed, and entry 1
    // keeps the catalogue's path.
    EXPECT_EQ(lists[S(DollItemType::hair)].sprites[0], "Dolls/hair/hair_default_03");
    EXPECT_EQ(lists[S(DollItemType::hair)].sprites[1], TestSprite(S(DollItemType::hair), 1));
    EXPECT_EQ(lists[S(DollItemType::mascara)].sprites, face.listPathsMascara);
    EXPECT_EQ(lists[S(DollItemType::eyeshadow)].sprites, face.listPathsEyeShadow);
    EXPECT_EQ(lists[S(DollItemType::lip)].sprites, face.listPathsLip);
    EXPECT_EQ(Layer(S(DollItemType::hair)).sprite, "Dolls/hair/hair_default_03");
    EXPECT_EQ(Layer(S(DollItemType::lip)).sprite, face.listPathsLip[0]);

    // The sprites are cached: new paths are not read until the cache is cleared.
    const auto oldLips = face.listPathsLip;
    face.listPathsMascara = dolltest::Paths("mascara", {5, 6});
    face.listPathsEyeShadow = dolltest::Paths("eyeshadow", {7});
    face.listPathsLip = {"Dolls/lip/lip_common_09", "Dolls/lip/no_such_lip"};
    doll->UpdateSkinWithData(Ids(AllItems(0)));
    EXPECT_EQ(lists[S(DollItemType::lip)].sprites, oldLips);

    // Clearing the cache makes the next draw read the new paths. The path that fails to load
    // becomes an empty string and holds its place, so item numbers still match list positions.
    doll->faceDecore->ClearAllCache();
    auto ids = Ids(AllItems(0));
    (*ids)[S(DollItemType::lip)] = 1;  // the path that loads nothing
    doll->UpdateSkinWithData(ids);
    EXPECT_EQ(lists[S(DollItemType::mascara)].sprites, face.listPathsMascara);
    EXPECT_EQ(lists[S(DollItemType::eyeshadow)].sprites, face.listPathsEyeShadow);
    EXPECT_EQ(lists[S(DollItemType::lip)].sprites,
              (std::vector<std::string>{"Dolls/lip/lip_common_09", ""}));
    EXPECT_EQ(Layer(S(DollItemType::mascara)).sprite, "Dolls/mascara/mascara_common_05");

    // An item whose picture did not load shows nothing, not a blank box.
    for (const auto& cmd : engine::UiRenderer::Get().Build().commands) {
        EXPECT_NE(cmd.kind, engine::DrawCommand::Kind::SolidRect);
    }
}

TEST_F(DollTest, AFaceConfigurationWithoutPathsKeepsTheCataloguesMakeup) {
    // Replaced before the first draw, while no makeup sprites are cached yet.
    doll->faceDecore->listModelFacesConfig[0] = ModelFaceTransformConfig{};
    doll->UpdateSkinWithData(Ids(AllItems(1)));
    EXPECT_EQ(Layer(S(DollItemType::mascara)).sprite, TestSprite(S(DollItemType::mascara), 1));
    // Even with no face configuration and no default hair a draw must work. Hair entry 0 still
    // reads hair_default_00: the first draw wrote it into the catalogue, and emptying the list
    // does not bring back the old path.
    doll->faceDecore->listModelFacesConfig.clear();
    doll->listDefaultHairsForSkin.clear();
    doll->UpdateSkinWithData(Ids(AllItems(2)));
    EXPECT_EQ(Layer(S(DollItemType::lip)).sprite, TestSprite(S(DollItemType::lip), 2));
    EXPECT_EQ(catalogue->listDecoreSprites[S(DollItemType::hair)].sprites[0],
              "Dolls/hair/hair_default_00");
}
