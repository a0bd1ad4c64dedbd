// The gallery and background popups: slot names and locks, unlocking by a
// watched video, every photo listed, and live thumbnails.
#include "DecorFixture.h"
#include "decor/DecorKeys.h"
#include "decor/gallery/BackgroundDecorePopup.h"
#include "decor/gallery/ButtonPhotoPreview.h"
#include "decor/gallery/DecorePopup.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace {

// Drives the gallery popup, and the background popup inside the decor view, through their tap
// handlers, then checks the cards, the stored locks and the selected photo. Gallery() builds the
// popup on first use and Card() finds a card by image id; tests that change photos call Rebuild()
// before looking at the cards. A locked slot takes the same route in both popups: a tap raises the
// video question, Yes requests the video, and only a watched video clears the lock. The outcome is
// set through videoAnswer, and the requests made are read from videos.
class GalleryPopupTest : public DecorTest {
protected:
    DecorePopup& Gallery() {
        // Built once per test and kept, so later calls return the same popup with whatever state
        // it has by then. A frame passes after activation, before the component is handed out.
        if (!gallery) {
            auto* canvas = engine::RectTransform::Create("GalleryCanvas");
            canvas->gameObject()->AddComponent<engine::Canvas>();
            engine::GameObject* root = DecorePopup::Build(canvas->gameObject());
            root->SetActive(true);
            engine.StepFrames(1);
            gallery = root->GetComponent<DecorePopup>();
        }
        return *gallery;
    }
    ButtonPhotoPreview* Card(DecorePopup& popup, int imageId) {
        // Empty entries are skipped, and an id without a card gives nullptr.
        for (auto& c : popup.cards) {
            if (c && c->imageId == imageId) return c.get();
        }
        return nullptr;
    }
    DecorePopup* gallery = nullptr;
};

TEST_F(GalleryPopupTest, AFreshProfileShowsTenPicturesWithOnlyTheFirstOpen) {
    DecorePopup& popup = Gallery();
    ASSERT_EQ(popup.cards.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        ButtonPhotoPreview* card = popup.cards[static_cast<std::size_t>(i)].get();
        EXPECT_EQ(card->imageId, i);
        // Decides which of the two labels is read: slot 0 is open and shows textNameStyled, slots
        // 1 to 9 are locked and show textName.
        bool locked = i != 0;
        EXPECT_EQ(card->isLocked, locked) << i;
        EXPECT_EQ(card->lockIcon->activeSelf(), locked) << i;
        engine::Text* shown = locked ? card->textName.get() : card->textNameStyled.get();
        EXPECT_TRUE(shown->gameObject()->activeSelf()) << i;
        EXPECT_EQ(shown->text, "Picture " + std::to_string(i));
    }
}

TEST_F(GalleryPopupTest, ALockedSlotOpensOnlyAfterTheVideoIsWatched) {
    DecorePopup& popup = Gallery();
    videoAnswer = false;
    popup.OnCardTapped(4);
    ASSERT_TRUE(popup.popupWatchVideo->activeSelf());
    popup.buttonWatchVideoYes->Press();
    // The whole list is compared, so a second request or another placement name fails as well.
    EXPECT_EQ(videos, std::vector<std::string>{"photo_gallery/unlock_new_photo"});
    EXPECT_TRUE(DecorKeys::IsPhotoLocked(4)) << "a video not watched unlocks nothing";
    videoAnswer = true;
    popup.OnCardTapped(4);
    popup.buttonWatchVideoYes->Press();
    EXPECT_FALSE(DecorKeys::IsPhotoLocked(4));
    EXPECT_EQ(UserData::selectedPhoto(), 4);
    EXPECT_EQ(manager->selectedPhoto().imageId, 4);
    EXPECT_TRUE(DecoreSceneController::openOnLoad())
        << "the home scene reloads into the decor view";
}

TEST_F(GalleryPopupTest, TheSelectedPhotosCardIsIgnoredInTheViewAndOpensItFromHome) {
    OpenView();
    // Cleared by hand, so a true value later can only come from a tap.
    DecoreSceneController::openOnLoad() = false;
    DecorePopup& popup = Gallery();
    popup.OnCardTapped(UserData::selectedPhoto());
    EXPECT_FALSE(DecoreSceneController::openOnLoad()) << "the photo on show is not reloaded";

    // On the home screen the view is there but closed.
    view->gameObject()->SetActive(false);
    ASSERT_FALSE(view->IsOpen());
    popup.OnCardTapped(UserData::selectedPhoto());
    EXPECT_TRUE(DecoreSceneController::openOnLoad()) << "the card leads into the decor view";
}

TEST_F(GalleryPopupTest, PhotosBeyondTheTenSlotsAreListedOpenWithTheirThumbnails) {
    // With -1 no existing photo is selected. What is decorated and saved from here gets image id
    // 10, the first after slots 0 to 9, which makes eleven cards.
    UserData::selectedPhoto(-1);
    OpenView();
    view->OnImageItemTapped(1, 0);
    view->OnImageItemTapped(3, 2);
    view->SaveData();
    DecorePopup& popup = Gallery();
    popup.Rebuild();
    ASSERT_EQ(popup.cards.size(), 11u);
    ButtonPhotoPreview* card = Card(popup, 10);
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->isLocked);
    EXPECT_TRUE(card->selectedMark->activeSelf());
    int objects = 0;
    for (int i = 0; i < card->thumbnailView->gameObject()->childCount(); ++i) {
        // Children being destroyed are not counted, since thumbnails replaced by a rebuild can
        // still hang under the view. Two items were placed, so two must remain.
        engine::GameObject* child = card->thumbnailView->gameObject()->GetChild(i);
        if (!child->IsDestroying() && child->name() == "thumbnailObject") ++objects;
    }
    EXPECT_EQ(objects, 2);
    EXPECT_FALSE(UserData::hasNewImageData()) << "the cards are up to date";
}

TEST_F(GalleryPopupTest, AThumbnailLeavesOutADollThatIsGone) {
    auto& photo = manager->userDecoreData().listImageDatas[0];
    // Three items go in and two thumbnails are expected. The unknown doll stands in the middle, so
    // it has to be skipped without ending the drawing of what follows.
    photo.listImageDecoreItems = {Item(1, 0, 1), Item(1, 0, 77), Item(2, 0)};
    DecorePopup& popup = Gallery();
    popup.Rebuild();
    engine.StepFrames(1);
    ButtonPhotoPreview* card = Card(popup, 0);
    int objects = 0;
    for (int i = 0; i < card->thumbnailView->gameObject()->childCount(); ++i) {
        engine::GameObject* child = card->thumbnailView->gameObject()->GetChild(i);
        if (!child->IsDestroying() && child->name() == "thumbnailObject") ++objects;
    }
    EXPECT_EQ(objects, 2) << "doll 1 and the bubble; doll 77 does not exist";
}

TEST_F(GalleryPopupTest, BackgroundSlotsAreNamedLockedAndEditableOnlyWhenOpen) {
    OpenView();
    BackgroundDecorePopup& popup = *view->backgroundPopup;
    view->OnBackgroundSlotsTapped();
    ASSERT_EQ(popup.cards.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        // The cast also proves that this popup fills its list with the background kind of card.
        auto* card =
            dynamic_cast<ButtonBackgroundPreview*>(popup.cards[static_cast<std::size_t>(i)].get());
        ASSERT_NE(card, nullptr);
        EXPECT_EQ((card->isLocked ? card->textName : card->textNameStyled)->text,
                  "Background " + std::to_string(i));
        EXPECT_EQ(card->buttonEdit->activeSelf(), i == 0) << i;
    }
    popup.OnCardTapped(6);
    popup.buttonWatchVideoYes->Press();
    // Backgrounds have a placement name and a lock check of their own, apart from those of the
    // photos.
    EXPECT_EQ(videos, std::vector<std::string>{"background_slot/unlock_background_slot"});
    EXPECT_FALSE(DecorKeys::IsBackgroundLocked(6));
}

}  // namespace
