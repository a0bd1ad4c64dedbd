// The match's pieces on a headless engine: the wheel stops with the drawn
// topic in front, the score reveal ends at the drawn scores (also with
// nothing worn), and the comment feed's texts.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/GameManagerData.h"
#include "core/popups/GameSound.h"
#include "dolls/DollImage.h"
#include "dolls/DollPrefab.h"
#include "match/MatchFixture.h"
#include "match/fashion/CommentPanel.h"
#include "match/fashion/DecorePartAnimation.h"
#include "match/fashion/DollDecoreController.h"
#include "match/fashion/MatchEffects.h"
#include "match/fashion/PopupStart.h"
#include "match/fashion/PopupStartPrefab.h"
#include "match/fashion/ReactionCell.h"
#include "match/fashion/TopicCard.h"
#include "runtime/GameObject.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace {

// Adds to the match store what the pieces look up while they run: the shared GameManagerData
// object and a canvas to build under.
class MatchPiecesTest : public MatchStoreFixture {
protected:
    void SetUp() override {
        MatchStoreFixture::SetUp();
        // Made before any popup, since the tests read GameManagerData::Instance() after the popup
        // has run and would otherwise have no object to read.
        engine::GameObject::Create("GameManagerData")->AddComponent<GameManagerData>();
        canvas = engine::RectTransform::Create("Canvas");
        canvas->gameObject()->AddComponent<engine::Canvas>();
    }
    engine::RectTransform* canvas = nullptr;
};

// Runs the whole popup three times with lists of different length, so that a short topic list is
// also seen to fill the wheel and stop on the drawn topic.
TEST_F(MatchPiecesTest, TheWheelStopsWithTheDrawnTopicInFront) {
    for (int topicCount : {9, 5, 2}) {
        // Tutorial index 1 is past the first match. The first match looks for one fixed topic, and
        // a list as short as two may not hold it, which would leave nothing chosen.
        UserData::currentTutorial(1);
        UserData::totalStartedGames(20);
        engine::GameObject* root = PopupStartPrefab::Build(canvas->gameObject());
        auto* popup = root->GetComponent<PopupStart>();
        auto topics = std::make_shared<FashionEventConfigScriptable>();
        for (int i = 0; i < topicCount; ++i)
            topics->listFashionEvents.push_back(
                {"T" + std::to_string(i), "Banner" + std::to_string(i), {"bg"}});
        // Both configs are put in before the root is made active, so the search and the wheel have
        // their avatars and topics when the sequence begins.
        popup->fashionEventConfig = topics;
        auto avatars = std::make_shared<AvatarSpriteConfigScriptable>();
        avatars->avatarIcons = {"I0", "I1", "I2"};
        avatars->avatarBackgrounds = {"B0"};
        popup->avatarConfig = avatars;
        root->SetActive(true);
        // One second in, the sequence is still running and start must be hidden. The further 4.5
        // seconds bring it to 5.5, by which time the wheel has stopped.
        engine.Advance(1.0f);
        EXPECT_FALSE(popup->buttonStart->gameObject()->activeSelf());
        engine.Advance(4.5f);
        ASSERT_TRUE(popup->isSequenceDone) << topicCount << " topics";
        ASSERT_GE(popup->selectedTopic, 0);
        EXPECT_TRUE(popup->buttonStart->gameObject()->activeSelf());
        // The chosen index counts in the popup's own topics, not in the config list filled above:
        // choosing can drop a topic, and the positions after it would then differ.
        const std::string& banner =
            popup->topics[static_cast<std::size_t>(popup->selectedTopic)].eventBannerSprite;
        int front = 0;
        for (auto& card : popup->listTopicCards) {
            // Step 2 is the front place of the wheel. Exactly one card may stand there, and it has
            // to carry the banner of the drawn topic.
            if (card->currentStep != 2) continue;
            ++front;
            EXPECT_EQ(card->image->sprite, banner) << topicCount << " topics";
        }
        EXPECT_EQ(front, 1);
        EXPECT_FALSE(GameManagerData::Instance()->enemyAvatar_icon.empty());
        // The old popup is destroyed and a frame is run before the next case builds its own under
        // the same canvas.
        engine::Engine::Get().Destroy(root);
        engine.StepFrames(1);
    }
}

TEST_F(MatchPiecesTest, TheSearchSoundStopsWhenTheOpponentIsFoundAndWhenTheWheelStops) {
    std::vector<std::string> heard;
    // The matchmaking's own sounds; the popup's opening sound is not one of them.
    GameSound::SetListener([&heard](int i) {
        if (i != GameSound::POPUP_OPEN) heard.push_back("play " + std::to_string(i));
    });
    // Plays and stops go into one list, so the check below covers their order against each other
    // and not just how often each occurs.
    GameSound::SetStopListener([&heard](int i) { heard.push_back("stop " + std::to_string(i)); });
    UserData::currentTutorial(1);
    engine::GameObject* root = PopupStartPrefab::Build(canvas->gameObject());
    auto* popup = root->GetComponent<PopupStart>();
    auto topics = std::make_shared<FashionEventConfigScriptable>();
    for (int i = 0; i < 9; ++i) topics->listFashionEvents.push_back({"T", "B", {"bg"}});
    popup->fashionEventConfig = topics;
    auto avatars = std::make_shared<AvatarSpriteConfigScriptable>();
    avatars->avatarIcons = {"I0"};
    avatars->avatarBackgrounds = {"B0"};
    popup->avatarConfig = avatars;
    root->SetActive(true);
    engine.Advance(6.0f);
    // The listeners hold a reference to the local list. They are taken off before the first
    // ASSERT, which may leave the test early, so no later sound can write to a list that is gone.
    GameSound::SetListener({});
    GameSound::SetStopListener({});
    ASSERT_TRUE(popup->isSequenceDone);
    // Sound 19 runs during the search and stops when the opponent is found, which 20 marks. It
    // then starts again for the wheel, stops with it, and 4 plays twice at the end.
    const std::vector<std::string> expected = {"play 19", "stop 19", "play 20", "play 19",
                                               "stop 19", "play 4",  "play 4"};
    EXPECT_EQ(heard, expected);
    // The opponent found stands level with the player.
    engine::GameObject* me = root->FindInChildren("FindMe");
    ASSERT_NE(me, nullptr);
    // The heights are compared in canvas space, so the result doesn't depend on which parent each
    // of the two objects has.
    EXPECT_NEAR(popup->findUser->CanvasCenter().y, engine::RectTransform::Of(*me).CanvasCenter().y,
                0.5f);
}

// Both configs exist but are empty. The sequence must still reach its end, with -1 standing for no
// topic, rather than wait for an opponent or a card that can't come.
TEST_F(MatchPiecesTest, WithoutAvatarsOrTopicsTheSearchEndsAndStartStaysHidden) {
    engine::GameObject* root = PopupStartPrefab::Build(canvas->gameObject());
    auto* popup = root->GetComponent<PopupStart>();
    popup->fashionEventConfig = std::make_shared<FashionEventConfigScriptable>();
    popup->avatarConfig = std::make_shared<AvatarSpriteConfigScriptable>();
    UserData::currentTutorial(1);
    root->SetActive(true);
    engine.Advance(6.0f);
    EXPECT_TRUE(popup->isSequenceDone);
    EXPECT_EQ(popup->selectedTopic, -1);
    EXPECT_FALSE(popup->buttonStart->gameObject()->activeSelf());
    // Called directly although the button is hidden, to show that the handler itself refuses to
    // start without a topic.
    popup->OnStartTapped();  // nothing to start
    EXPECT_FALSE(GameManagerData::Instance()->isStartTapped);
}

// Both sides of the reveal: one doll wears a dress and shoes, the other
// nothing at all; both texts end at the drawn scores.
TEST_F(MatchPiecesTest, TheRevealEndsAtTheDrawnScoresEvenWithNothingWorn) {
    auto* host = engine::GameObject::Create("Match", canvas->gameObject());
    auto* match = host->AddComponent<DollDecoreController>();
    auto* fx = engine::RectTransform::Create("fx", canvas->gameObject())
                   ->gameObject()
                   ->AddComponent<MatchEffects>();
    for (bool isPlayer : {true, false}) {
        engine::GameObject* dollRoot = DollPrefab::Build(canvas->gameObject());
        auto* doll = dollRoot->GetComponent<DollImage>();
        for (std::size_t slot = 0; slot < doll->listDecoreObjects.size(); ++slot) {
            // The player's doll has slots 13 and 14 switched on, and the other doll has every slot
            // off. The count expected below is 1 for the player, so it is not simply the number of
            // active slots.
            bool worn = isPlayer && (slot == 13 || slot == 14);
            // A slot may have no object, so it is checked before use.
            if (doll->listDecoreObjects[slot])
                doll->listDecoreObjects[slot]->gameObject()->SetActive(worn);
        }
        auto* part = engine::RectTransform::Create("part", canvas->gameObject())
                         ->gameObject()
                         ->AddComponent<DecorePartAnimation>();
        part->isPlayer = isPlayer;
        part->doll = doll;
        part->effectManager = fx;
        auto* text = engine::RectTransform::Create("score", canvas->gameObject())
                         ->gameObject()
                         ->AddComponent<engine::Text>();
        part->textScore = text;
        (isPlayer ? match->playerDecorePart : match->enemyDecorePart) = part;
    }
    EXPECT_EQ(match->playerDecorePart->GetCountPartAvailable(), 1);
    EXPECT_EQ(match->enemyDecorePart->GetCountPartAvailable(), 0);
    // The coroutine gets the player's score first, then the enemy's. At 0.3 seconds the enemy's
    // text still reads 0; after 8 more seconds both texts must show the exact scores, also on the
    // side with no parts to count.
    match->StartCoroutine(match->ScoreEffect(83, 71));
    engine.Advance(0.3f);
    EXPECT_EQ(match->enemyDecorePart->textScore->text, "0");
    engine.Advance(8.0f);
    EXPECT_EQ(match->playerDecorePart->textScore->text, "83");
    EXPECT_EQ(match->enemyDecorePart->textScore->text, "71");
    EXPECT_EQ(fx->liveParticles(), 0);  // every particle landed and went
}

TEST_F(MatchPiecesTest, CommentsSplitAndBreakLines) {
    // The separator is #. The empty pieces between the double # and after the last one are
    // dropped, so three comments remain. The line break is still a backslash and an n here; Split
    // leaves it alone.
    EXPECT_EQ(CommentPanel::Split("a#b\\nc##d#"), (std::vector<std::string>{"a", "b\\nc", "d"}));
    EXPECT_TRUE(CommentPanel::Split("").empty());
    // WithLineBreaks turns the backslash and n pair into a real line break. A single backslash at
    // the very end has no partner and stays as it is.
    EXPECT_EQ(ReactionCell::WithLineBreaks("one\\ntwo\\"), "one\ntwo\\");
    std::set<int> counts;
    for (int i = 0; i < 4000; ++i) counts.insert(std::stoi(CommentPanel::GetRandomReactionCount()));
    // A set is sorted, so its first and last entries are the extremes of the draws: 100 can come
    // up, and 998 is the highest.
    EXPECT_EQ(*counts.begin(), 100);
    EXPECT_EQ(*counts.rbegin(), 998);
    // The authored feed loads its comments and icons when made.
    auto* panel = engine::GameObject::Create("Feed")->AddComponent<CommentPanel>();
    EXPECT_GE(panel->listComments.size(), 10u);
    EXPECT_FALSE(panel->GetRandomIcon().empty());
    // An empty list gives an empty text, so no index is drawn from zero entries.
    panel->listComments.clear();
    EXPECT_EQ(panel->GetRandomComment(), "");
}

}  // namespace
