// DailyRewardPopup: the seven-day sign-in. One claim per calendar day; each
// run of seven claims is a cycle that belongs to one premium doll, whose
// pictures fill the cells, and the seventh claim of a cycle unlocks the doll.
// After the last cycle every cell shows claimed and claims only count.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/Component.h"
#include "runtime/Object.h"
#include "runtime/Signal.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class DollImage;
class ItemDailyReward;
struct PremiumDollCatalogue;
struct PremiumDollScriptable;

class DailyRewardPopup : public engine::Component {
public:
    static constexpr const char* NAME = "DailyRewardPopup";
    static constexpr const char* POPUP_FILE = "PopupDaily";
    static constexpr int DAYS = 7;
    static constexpr const char* DEFAILT_TEXT_SIGNIN = "Sign-in within 7 days";
    static constexpr const char* formatStringSigninDayCount = " ({0}/7)";

    std::vector<engine::Ref<ItemDailyReward>> dailyRewardItems;
    std::vector<const PremiumDollScriptable*> premiumCharacters;
    const PremiumDollScriptable* premiumCharacter = nullptr;
    engine::Ref<DollImage> characterImage;
    engine::Ref<engine::Text> textCountDay;
    engine::Ref<engine::Text> textSkinName;
    engine::Ref<engine::Button> buttonSign;
    std::string currentItemSprite;
    int selectedRewardIndex = -1;

    static engine::GameObject* Build(engine::GameObject* parent);
    // Raised after a claim: the home screen's login dot listens.
    static engine::Signal<>& refreshLoginDot();
    // Today's claim has not been made yet (the login dot's condition).
    static bool IsClaimAvailable();

    void Awake() override;
    void OnEnable() override;

    void UpdateView();
    void OnItemSign(int index);
    void OnSignTapped();
    bool canClaim() const { return canClaim_; }

private:
    void Claim();
    void SetClaimActive(bool active);
    static void LogUnlockItem(int slot, const std::string& sprite);

    std::shared_ptr<const PremiumDollCatalogue> catalogue_;
    bool canClaim_ = false;
};
