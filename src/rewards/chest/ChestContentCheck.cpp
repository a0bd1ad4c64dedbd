#include "rewards/chest/ChestContentCheck.h"

#include <string>

#include "resources/ContentCheckRun.h"

const std::vector<const char*>& ChestContentCheck::Sprites() {
    static const std::vector<const char*> sprites{
        "UI/Chest/chest",           "UI/Chest/glow",         "UI/Chest/key_slot",
        "UI/ChestRoom/prize_badge", "UI/ChestRoom/chest_00", "UI/ChestRoom/chest_01",
        "UI/ChestRoom/chest_02",    "UI/ChestRoom/chest_03", "UI/ChestRoom/chest_04",
        "UI/ChestRoom/chest_05",    "UI/ChestRoom/chest_06", "UI/ChestRoom/chest_07",
        "UI/ChestRoom/chest_08",    "UI/ChestRoom/chest_09", "UI/ChestRoom/chest_10",
        "UI/ChestRoom/chest_11"};
    return sprites;
}

void ChestContentCheck::Run(std::vector<ContentProblem>& out) {
    engine::ContentCheckRun run;
    for (const char* sprite : Sprites()) run.Sprite(sprite, "rewards/chest", sprite);
    out.insert(out.end(), run.problems().begin(), run.problems().end());
}
