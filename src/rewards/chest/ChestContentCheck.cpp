/*
 * Reports the sprites that the chest screens need to a content check run, from one fixed list.
 */
#include "rewards/chest/ChestContentCheck.h"

#include <string>

const std::vector<const char*>& ChestContentCheck::Sprites() {
    // Built on the first call and kept, so the returned reference stays valid for later callers.
    static const std::vector<const char*> sprites{
        "UI/Chest/chest",           "UI/Chest/glow",         "UI/Chest/key_slot",
        "UI/ChestRoom/prize_badge", "UI/ChestRoom/chest_00", "UI/ChestRoom/chest_01",
        "UI/ChestRoom/chest_02",    "UI/ChestRoom/chest_03", "UI/ChestRoom/chest_04",
        "UI/ChestRoom/chest_05",    "UI/ChestRoom/chest_06", "UI/ChestRoom/chest_07",
        "UI/ChestRoom/chest_08",    "UI/ChestRoom/chest_09", "UI/ChestRoom/chest_10",
        "UI/ChestRoom/chest_11"};
    return sprites;
}

void ChestContentCheck::Run(engine::ContentCheckRun& run) {
    // The sprite path is passed twice, as first and last argument.
    for (const char* sprite : Sprites()) run.Sprite(sprite, "src/rewards/chest", sprite);
}
