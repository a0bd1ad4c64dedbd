// The home screen on the whole game: gates and the trophy bar by trophies,
// and the avatar picker's locks.
#include <gtest/gtest.h>

#include "core/UserData.h"
#include "home/StartUpFixture.h"
#include "home/homescreen/HomeController.h"
#include "home/homescreen/PopupAvatar.h"
#include "home/homescreen/PopupProfile.h"
#include "runtime/GameObject.h"
#include "ui/Button.h"
#include "ui/InputField.h"
#include "ui/Text.h"
#include "ui/UiAutomation.h"

namespace {

class HomeScreenTest : public StartUpFixture {};

TEST_F(HomeScreenTest, GatesAndBarFollowTheTrophies) {
    struct Case {
        int trophies;
        bool spin, decor, events;
    };
    for (Case c :
         {Case{4, true, true, true}, Case{14, true, true, false}, Case{16, true, false, false},
          Case{17, false, false, false}, Case{0, true, true, true}}) {
        SCOPED_TRACE(c.trophies);
        Launch();
        engine().store().SetInt("keynameCurrentTropyCount", c.trophies);
        ASSERT_TRUE(RunToHome());
        engine().StepFrames(2);
        HomeController* home = HomeController::Instance();
        ASSERT_NE(home, nullptr);
        EXPECT_EQ(home->IsLockSpin(), c.spin);
        EXPECT_EQ(home->IsLockDecor(), c.decor);
        EXPECT_EQ(home->IsLockEvent(), c.events);
        EXPECT_EQ(home->goLockSpin->activeSelf(), c.spin);
        EXPECT_EQ(home->goEventButtons->activeSelf(), !c.events);
        EXPECT_EQ(manager().currentTrophyTarget, home->segment.target);
        EXPECT_EQ(home->textTrophy->text, home->segment.text);
    }
}

TEST_F(HomeScreenTest, AvatarPickerLocksTheLastAndUnlocksAgain) {
    for (int k = 0; k < 10; ++k) EXPECT_EQ(PopupAvatar::IsLocked(k, 10, 6), k >= 4) << k;
    ASSERT_TRUE(LaunchToHome());
    HomeController::Instance()->OnShowPopupAvatar();
    engine().StepFrames(2);
    auto* popup = engine::UiAutomation::FindByName(engine(), HomeController::AVATAR_POPUP)
                      ->GetComponent<PopupAvatar>();
    ASSERT_NE(popup, nullptr);
    const int n = static_cast<int>(popup->buttons.size());
    EXPECT_FALSE(popup->buttons[n - 1].button->interactable());
    popup->OnAvatarTapped(7);
    EXPECT_EQ(UserData::selectedAvatar(), 7);
    EXPECT_EQ(UserData::selectedAvatarBackground(),
              7 % static_cast<int>(popup->avatarConfig->avatarBackgrounds.size()));
    // The road unlocks every avatar; the kept popup follows when shown again.
    UserData::countLockedAvatar(0);
    popup->UpdateButtons();
    EXPECT_TRUE(popup->buttons[n - 1].button->interactable());
    EXPECT_FALSE(popup->buttons[n - 1].locked->activeSelf());
}

TEST_F(HomeScreenTest, ProfileNameIsEditedAndAnEmptyNameKeepsTheOldOne) {
    ASSERT_TRUE(LaunchToHome());
    HomeController::Instance()->OnShowPopupProfile();
    engine().StepFrames(2);
    auto* profile = PopupProfile::Instance();
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->inputName->text(), UserData::username());
    EXPECT_TRUE(profile->inputName->readOnly);
    profile->OnEditTapped();
    EXPECT_FALSE(profile->inputName->readOnly);
    profile->inputName->SetText("Mia");
    profile->inputName->DeactivateInputField();
    EXPECT_EQ(UserData::username(), "Mia");
    EXPECT_EQ(HomeController::Instance()->textUserName->text, "Mia");
    engine().Advance(0.2f);
    EXPECT_TRUE(profile->inputName->readOnly);
    profile->OnEditTapped();
    profile->inputName->SetText("");
    profile->inputName->DeactivateInputField();
    EXPECT_EQ(UserData::username(), "Mia");
}

}  // namespace
