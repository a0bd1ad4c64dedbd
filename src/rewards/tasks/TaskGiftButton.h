// TaskGiftButton: one of the five gifts on the task screen's crown bar. It
// is ready once today's crowns reach its point, and pays 100 coins once when
// tapped ready.
#pragma once

#include <string>

#include "runtime/Component.h"
#include "runtime/Object.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

enum class TaskGiftState { normal = 0, ready = 1, claimed = 2 };

class TaskGiftButton : public engine::Component {
public:
    static constexpr int GIFT_COINS = 100;
    static constexpr float VIEW_DELAY = 0.03f;

    // Authored.
    int crownPoint = 20;
    std::string spriteNormal;
    std::string spriteOpened;

    engine::Ref<engine::Image> image;
    engine::Ref<engine::GameObject> objGlow;
    TaskGiftState giftState = TaskGiftState::normal;

    // "keynameTaskGiftClaimed" + the crown point.
    static std::string ClaimedKey(int crownPoint);
    static bool IsClaimed(int crownPoint);
    static void SetClaimed(int crownPoint, bool claimed);
    // normal below the point; then claimed or ready as the key says.
    static TaskGiftState StateFor(int crownPoint, int crowns);

    void OnEnable() override;
    void UpdateView();
    void OnTapped();
};
