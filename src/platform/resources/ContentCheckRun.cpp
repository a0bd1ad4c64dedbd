/*
 * Runs the file checks at most once per file name and gathers what they report. Json, Picture and
 * Sound pass their check to a shared helper that stores the verdict under the content-relative
 * name, so a repeated reference gets the stored answer and adds no second problem. Sprite resolves
 * a resource path first and then joins the picture route.
 */
#include "resources/ContentCheckRun.h"

#include "resources/ContentFileCheck.h"

namespace engine {

template <class Check>
bool ContentCheckRun::Once(std::string_view file, Check check) {
    auto known = verdicts_.find(file);
    if (known != verdicts_.end()) return known->second;
    files_.insert(std::string(file));
    std::optional<ContentProblem> problem = check(file);
    if (problem) problems_.push_back(std::move(*problem));
    verdicts_.emplace(std::string(file), !problem);
    return !problem;
}

bool ContentCheckRun::Json(std::string_view resourcePath) {
    return Once(std::string(resourcePath) + ".json", ContentFileCheck::Json);
}

bool ContentCheckRun::Picture(std::string_view file) {
    return Once(file, ContentFileCheck::Picture);
}

bool ContentCheckRun::Sound(std::string_view file) {
    return Once(file, ContentFileCheck::Sound);
}

bool ContentCheckRun::Sprite(std::string_view resourcePath, const std::string& file,
                             const std::string& field) {
    if (resourcePath.empty()) {
        Add(file, field, "no sprite given");
        return false;
    }
    auto found = Resources::FindSprite(resourcePath);
    if (!found) {
        Add(file, field, "sprite \"" + std::string(resourcePath) + "\" not found");
        return false;
    }
    auto relative = found->lexically_relative(Resources::ContentRoot());
    // Pictures made at run time live outside the content folder.
    if (relative.empty() || *relative.begin() == "..") return true;
    // Faults in the picture itself are filed under the picture's own name, and once; the two above
    // are filed under the referring file, at each reference.
    return Picture(relative.generic_string());
}

void ContentCheckRun::AddWarnings(std::string_view resourcePath, const LogCapture& warnings,
                                  bool loaded) {
    std::string file = "content/" + std::string(resourcePath) + ".json";
    if (!loaded) {
        // Only the first captured line is quoted, whatever its level.
        std::string why = warnings.lines().empty() ? "" : ": " + warnings.lines().front().text;
        Add(file, "", "unreadable" + why);
        return;
    }
    for (const auto& line : warnings.lines()) {
        if (line.level != LogLevel::Info) Add(file, "", line.text);
    }
}

}  // namespace engine
