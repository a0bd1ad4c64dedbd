// DollRewardPopup: shows a premium doll with the icons of the items that
// come with her, and unlocks her. Six icon places; which reward slot lands
// in which place is fixed by the table in UpdateView.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/Component.h"
#include "runtime/Object.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

class DollImage;
struct DollConfigScriptable;
struct PremiumDollScriptable;

class DollRewardPopup : public engine::Component {
public:
    static constexpr const char* NAME = "DollRewardPopup";
    static constexpr int ICON_COUNT = 6;

    engine::Ref<DollImage> characterImage;
    std::vector<engine::Ref<engine::Image>> itemImages;
    std::shared_ptr<DollConfigScriptable> iconConfig;

    static engine::GameObject* Build(engine::GameObject* parent);

    void UpdateView(const PremiumDollScriptable& premiumCharacterData);
    void OnUnlockSkins(const PremiumDollScriptable& premiumCharacterData);
    void UnlockAllRewards(const PremiumDollScriptable& character);
    // Image index for a reward slot and whether it only fills an empty image
    // (else: only when the icon exists); -1 for slots shown nowhere.
    static int ImageForSlot(int slot, bool& emptyOnly);
};
