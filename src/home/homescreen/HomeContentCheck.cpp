/*
 * Checks the trophy road, the event schedule and the home screens' pictures, and collects what it
 * finds in a ContentCheckRun. The overload with a parameter adds to a run the caller owns, while
 * the one without makes its own run and returns the problems.
 */
#include "home/homescreen/HomeContentCheck.h"

#include <filesystem>
#include <string>

#include "match/events/FashionEventDetailConfig.h"
#include "resources/Resources.h"
#include "rewards/trophyroad/TrophyRoadConfig.h"

namespace {

std::string File(const char* path) {
    return std::string("content/") + path + ".json";
}

}  // namespace

void HomeContentCheck::Run(engine::ContentCheckRun& run) {
    // If the road does not load, its own checks are skipped and the schedule and pictures are
    // still looked at.
    if (auto road = run.Load<TrophyRoadConfig>(TrophyRoadConfig::RESOURCE_PATH)) {
        for (const std::string& problem : road->Problems())
            run.Add(File(TrophyRoadConfig::RESOURCE_PATH), "", problem);
        for (std::size_t i = 0; i < road->listCityUnlocks.size(); ++i)
            run.Sprite(road->listCityUnlocks[i].citySprite, File(TrophyRoadConfig::RESOURCE_PATH),
                       "listCityUnlocks[" + std::to_string(i) + "].citySprite");
        for (std::size_t i = 0; i < road->listNodeRewards.size(); ++i)
            run.Sprite(road->listNodeRewards[i].rewardSprite, File(TrophyRoadConfig::RESOURCE_PATH),
                       "listNodeRewards[" + std::to_string(i) + "].rewardSprite");
    }
    if (auto schedule =
            run.Load<FashionEventScheduleConfig>(FashionEventScheduleConfig::RESOURCE_PATH)) {
        // The home screen steps through event types 0, 1 and 2, so a shorter or longer list would
        // not match its buttons.
        if (schedule->listEvents.size() != 3)
            run.Add(File(FashionEventScheduleConfig::RESOURCE_PATH), "listEvents",
                    "needs one entry per event (3)");
    }
    // The screens' own pictures, drawn by tools/home_art.
    const std::filesystem::path& root = engine::Resources::ContentRoot();
    for (const char* folder : {"Home", "Events", "Spin", "TrophyRoad"}) {
        // With an error code, a folder that cannot be opened gives an empty loop instead of an
        // exception, and the next folder is tried.
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(root / folder, ec)) {
            if (entry.path().extension() != ".svg") continue;
            // Pictures are named relative to the content root, so a file a.svg in Spin is checked
            // as "Spin/a.svg".
            run.Picture(std::string(folder) + "/" + entry.path().filename().string());
        }
    }
}

std::vector<ContentProblem> HomeContentCheck::Run() {
    engine::ContentCheckRun run;
    Run(run);
    return run.problems();
}
