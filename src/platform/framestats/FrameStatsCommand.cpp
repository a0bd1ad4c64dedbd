#include "framestats/FrameStatsCommand.h"

#include <nlohmann/json.hpp>

#include "automation/Driver.h"
#include "framestats/FrameStats.h"
#include "framestats/FrameStatsOverlay.h"

namespace engine {

void RegisterFrameStatsCommand(Driver& driver) {
    driver.Register("framestats",
                    [](const Driver::Json& request, Driver::Json& answer) -> std::string {
                        if (request.contains("overlay")) {
                            if (!request["overlay"].is_boolean())
                                return "\"overlay\" must be true or false";
                            FrameStatsOverlay::SetShown(request["overlay"].get<bool>());
                        }
                        const FrameStats::Figures f = FrameStats::Get().Read();
                        answer["frameMs"] = f.frameMs;
                        answer["p99Ms"] = f.p99Ms;
                        answer["fps"] = f.fps;
                        answer["frames"] = f.frames;
                        answer["drawCalls"] = f.drawCalls;
                        answer["memoryMb"] = f.memoryMb;
                        answer["overlay"] = FrameStatsOverlay::IsShown();
                        return {};
                    });
}

}  // namespace engine
