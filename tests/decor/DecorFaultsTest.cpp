// Faults of the decor flow mended here: a save with no view, the preview's
// background offset, and which new-item dot a tab clears.
#include "DecorFixture.h"
#include "decor/photo/PreviewPhotoPopup.h"
#include "decor/view/PhotoDecoreController.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

namespace {

using DecorFaultsTest = DecorTest;

// OpenView() is not called here, so the manager has no placed objects to read. If the save took
// that for an empty picture, it would wipe the two items listed above.
TEST_F(DecorFaultsTest, APhotoSaveWithNoViewLeavesThePhotoAsItWas) {
    auto& photo = manager->userDecoreData().listImageDatas[2];
    photo.listImageDecoreItems = {Item(1, 4), Item(3, 1)};
    manager->SetSelectedPhoto(photo);
    manager->SaveDataWithImageDecore();
    EXPECT_EQ(manager->userDecoreData().listImageDatas[2].listImageDecoreItems.size(), 2u);
}

TEST_F(DecorFaultsTest, ThePreviewBackgroundSitsAtTheSamePlaceEveryTimeItOpens) {
    auto* canvas = engine::RectTransform::Create("PreviewCanvas");
    canvas->gameObject()->AddComponent<engine::Canvas>();
    auto* preview =
        PreviewPhotoPopup::Build(canvas->gameObject())->GetComponent<PreviewPhotoPopup>();
    // Has to be set before SetBackground(), whose offset depends on it.
    manager->isBannerBottom = true;
    ImageDecoreData photo(0);
    photo.idBackground = 12;  // a tiled pattern
    // Three openings of one popup: an offset added to the one already there would pass on the
    // first round and be two and three times too large on the next. Top and bottom edge get the
    // same value, so the picture is shifted and not resized.
    for (int i = 0; i < 3; ++i) {
        preview->SetBackground(photo);
        auto& rt = preview->imgBackground->rectTransform();
        EXPECT_FLOAT_EQ(rt.offsetMin().y, PreviewPhotoPopup::BOTTOM_BANNER_OFFSET)
            << "opening " << i;
        EXPECT_FLOAT_EQ(rt.offsetMax().y, PreviewPhotoPopup::BOTTOM_BANNER_OFFSET)
            << "opening " << i;
    }
    EXPECT_EQ(preview->imgBackground->type, engine::ImageType::Tiled);
    // The same popup without the banner must go back to 0 and not keep the offset of the last
    // opening.
    manager->isBannerBottom = false;
    preview->SetBackground(photo);
    EXPECT_FLOAT_EQ(preview->imgBackground->rectTransform().offsetMin().y, 0.0f);
}

TEST_F(DecorFaultsTest, SelectingATabClearsItsOwnCategorysDot) {
    UserData::SetImageItemUnlock(3, 1, true, true);  // a new piece of furniture
    OpenView();
    PhotoDecoreController& list = *view->itemList;
    // A category's tab sits one place after its number, so category 3 is tab 4. Mixing the two up
    // would clear the dot through tab 3, which is why that tab is clicked first.
    const int furnitureTab = 3 + 1;
    EXPECT_TRUE(list.tabDots[furnitureTab]->activeSelf());
    EXPECT_FALSE(list.tabDots[furnitureTab - 1]->activeSelf());
    list.OnDecoreTabClicked(furnitureTab - 1);
    EXPECT_TRUE(UserData::IsImageDecoreHasNewItem(3)) << "the tab before it leaves it alone";
    list.OnDecoreTabClicked(furnitureTab);
    EXPECT_FALSE(UserData::IsImageDecoreHasNewItem(3));
    EXPECT_FALSE(list.tabDots[furnitureTab]->activeSelf());
}

}  // namespace
