/*
 * Plays a timed matchmaking sequence and then hands the chosen topic to the match. Start loads
 * whichever configs are unset, fills the view and launches RunSequence, which picks an opponent,
 * calls ChooseTopic and steps the cards. topics and selectedTopic must be replaced together, since
 * one indexes the other. isSequenceDone keeps the start button hidden and OnStartTapped inert
 * until the wheel has stopped. The opponent's name and pictures and the chosen topic go to
 * GameManagerData when it exists.
 */
#include "match/fashion/PopupStart.h"

#include "core/GameManagerData.h"
#include "core/UserData.h"
#include "core/popups/GameSound.h"
#include "dolls/DollUtilities.h"
#include "log/Debug.h"
#include "match/fashion/MatchEntry.h"
#include "match/fashion/MatchTopics.h"
#include "match/fashion/TopicCard.h"
#include "resources/Resources.h"
#include "rewards/chest/RewardHub.h"
#include "runtime/GameObject.h"
#include "runtime/Random.h"
#include "tween/Tweens.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace {

// Out-of-range indices, among them the -1 RunSequence uses for an empty list, give an empty string
// instead of an invalid read.
std::string At(const std::vector<std::string>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size())
               ? list[static_cast<std::size_t>(index)]
               : std::string();
}

void SetSprite(const engine::Ref<engine::Image>& image, const std::string& sprite) {
    if (image) image->sprite = sprite;
}

}  // namespace

// The chosen topic comes up at count 10, so its card still takes two moves before the wheel stops
// at 12; count 11 brings the topic after it, wrapping at the end. Other counts cycle the list:
// with 5 topics and topic 4 selected, counts 8, 9, 10 and 11 give 3, 4, 4 and 0.
int PopupStart::WheelTopicAt(int count, int selected, int listSize) {
    if (listSize <= 0) return -1;
    if (count == WHEEL_MAX - 2) return selected;
    if (count == WHEEL_MAX - 1) return (selected + 1) % listSize;
    return count % listSize;
}

void PopupStart::Start() {
    // A repeated call must not launch a second sequence alongside the first.
    if (started_) return;
    started_ = true;
    if (!avatarConfig)
        avatarConfig =
            engine::Resources::Load<AvatarSpriteConfigScriptable>(MatchEntry::AVATARS_PATH);
    if (!fashionEventConfig)
        fashionEventConfig =
            engine::Resources::Load<FashionEventConfigScriptable>(MatchEntry::TOPICS_PATH);
    RewardHub::Log("popup_start_level_show");
    RefreshView();
    StartCoroutine(RunSequence());
}

void PopupStart::RefreshView() {
    if (textMyName) textMyName->text = UserData::username();
    if (avatarConfig) {
        SetSprite(imageMyAvatar, At(avatarConfig->avatarIcons, UserData::selectedAvatar()));
        SetSprite(imageMyAvatarBG,
                  At(avatarConfig->avatarBackgrounds, UserData::selectedAvatarBackground()));
    }
    // During the search this hides both parts; afterwards it shows the button only if a topic was
    // chosen and leaves findTopic as it is.
    if (buttonStart) buttonStart->gameObject()->SetActive(isSequenceDone && selectedTopic >= 0);
    if (findTopic && !isSequenceDone) findTopic->SetActive(false);
}

void PopupStart::ChooseTopic() {
    // A missing config gives an empty list, which Choose answers with index -1, so no topic is
    // stored in the manager.
    std::vector<FashionEventModelData> authored = fashionEventConfig
                                                      ? fashionEventConfig->listFashionEvents
                                                      : std::vector<FashionEventModelData>{};
    MatchTopics::Choice choice = MatchTopics::Choose(authored, MatchTopics::CurrentRules());
    topics = std::move(choice.topics);
    selectedTopic = choice.index;
    GameManagerData* manager = GameManagerData::Instance();
    if (manager && selectedTopic >= 0)
        manager->selectedFashionEvent = topics[static_cast<std::size_t>(selectedTopic)];
}

engine::Sequence PopupStart::RunSequence() {
    GameManagerData* manager = GameManagerData::Instance();
    // 1. Search.
    if (manager) manager->SetRandomEnemyName();
    std::vector<std::string> icons =
        avatarConfig ? avatarConfig->avatarIcons : std::vector<std::string>{};
    std::vector<std::string> backgrounds =
        avatarConfig ? avatarConfig->avatarBackgrounds : std::vector<std::string>{};
    // The opponent's pictures are picked and copied by name before the shuffles below, which
    // reorder the lists and would make these indices point elsewhere.
    int iconIndex = icons.empty() ? -1 : engine::Random::Range(0, static_cast<int>(icons.size()));
    int backgroundIndex =
        backgrounds.empty() ? -1 : engine::Random::Range(0, static_cast<int>(backgrounds.size()));
    std::string foundIcon = At(icons, iconIndex),
                foundBackground = At(backgrounds, backgroundIndex);
    DollUtilities::Shuffle(icons);
    DollUtilities::Shuffle(backgrounds);
    GameSound::Play(SOUND_SEARCH);
    for (int k = 0; k < SEARCH_FRAMES; ++k) {
        // The remainder repeats a short list: 4 icons over 10 frames show 0, 1, 2, 3, 0 and so on.
        if (!icons.empty())
            SetSprite(imageEnemyAvatar, icons[static_cast<std::size_t>(k) % icons.size()]);
        if (!backgrounds.empty())
            SetSprite(imageEnemyAvatarBG,
                      backgrounds[static_cast<std::size_t>(k) % backgrounds.size()]);
        co_await engine::WaitForSeconds(SEARCH_FRAME_SECONDS);
    }
    co_await engine::WaitForSeconds(SEARCH_END_WAIT);

    // 2. Found.
    GameSound::Stop(SOUND_SEARCH);
    GameSound::Play(SOUND_FOUND);
    SetSprite(imageEnemyAvatar, foundIcon);
    SetSprite(imageEnemyAvatarBG, foundBackground);
    if (manager) {
        manager->enemyAvatar_icon = foundIcon;
        manager->enemyAvatar_background = foundBackground;
    }
    if (textEnemyName)
        textEnemyName->text =
            manager ? manager->randomEnemyName : GameManagerData::DEFAULT_ENEMY_NAME;
    if (engine::RectTransform* rt = findUser.get()) {
        // Only y is animated; x is read once and written back unchanged. The 0.3-second move fits
        // inside the 0.6-second wait that follows.
        float x = rt->anchoredPosition().x;
        engine::To<float>(
            rt, [rt] { return rt->anchoredPosition().y; },
            [rt, x](float y) {
                rt->SetAnchoredPosition({x, y});
            },
            y_position_find_user_complete, animation_duration)
            .SetEase(engine::Ease::Linear);
    }
    co_await engine::WaitForSeconds(FOUND_WAIT);

    // 3. Topic choice.
    if (findTopic) findTopic->SetActive(true);
    ChooseTopic();
    auto size = static_cast<int>(topics.size());
    if (selectedTopic < 0)
        engine::Debug::LogWarning("Matchmaking: no topic to play; the match cannot start.");

    // 4. Topic wheel.
    for (std::size_t i = 0; i < listTopicCards.size(); ++i) {
        TopicCard* card = listTopicCards[i].get();
        if (!card) continue;
        if (card->image && size > 0)
            card->image->sprite = topics[i % static_cast<std::size_t>(size)].eventBannerSprite;
        card->UpdateStepView();
    }
    GameSound::Play(SOUND_SEARCH);
    // With four cards count starts at 3, so the wheel takes nine steps, 3 to 11, of 0.2 seconds
    // each. An empty topic list skips the wheel, yet the sequence still finishes, with the button
    // left hidden.
    int count = static_cast<int>(listTopicCards.size()) - 1;
    while (count < WHEEL_MAX && size > 0) {
        co_await engine::WaitForSeconds(WHEEL_STEP_SECONDS);
        int banner = WheelTopicAt(count, selectedTopic, size);
        // The card at step 0 takes the new banner before the cards move, so the change is made
        // ahead of that card's next step.
        for (auto& ref : listTopicCards) {
            TopicCard* card = ref.get();
            if (card && card->currentStep == 0 && card->image && banner >= 0)
                card->image->sprite = topics[static_cast<std::size_t>(banner)].eventBannerSprite;
        }
        for (auto& ref : listTopicCards)
            if (ref) ref->OnNextStep();
        ++count;
    }
    GameSound::Stop(SOUND_SEARCH);
    GameSound::Play(SOUND_STOP);
    co_await engine::WaitForSeconds(WHEEL_END_WAIT);
    GameSound::Play(SOUND_STOP);
    isSequenceDone = true;
    if (textTopicName && selectedTopic >= 0)
        textTopicName->text = topics[static_cast<std::size_t>(selectedTopic)].eventName;
    if (buttonStart) buttonStart->gameObject()->SetActive(selectedTopic >= 0);
}

void PopupStart::OnStartTapped() {
    GameManagerData* manager = GameManagerData::Instance();
    if (!isSequenceDone || selectedTopic < 0 || !manager) return;
    // One tap starts one match.
    if (buttonStart) buttonStart->gameObject()->SetActive(false);
    GameSound::Play(SOUND_TAP);
    manager->isStartTapped = true;
    manager->fashionEventIndexToSumScore = DollConst::FASHION_EVENT_NONE_INDEX;
    // Must be stored before the next call, which reads the event's name through it.
    manager->selectedFashionEvent = topics[static_cast<std::size_t>(selectedTopic)];
    MatchEntry::ShowStartLevelAnimation(manager->selectedFashionEvent->eventName,
                                        manager->randomEnemyName);
    // Step 0 is what makes Choose use the first-match topic; moving to 1 here lets the next match
    // follow the later rules.
    if (UserData::currentTutorial() == 0) UserData::currentTutorial(1);
    RewardHub::Log("popup_start_level_start");
}
