// ContentCheckRun: one pass of the content check. Each subsystem's check
// asks it to look at the files it owns (a record, a sprite, a sound); the run
// collects the problems and remembers every file looked at, so a test can
// find content that no check covers. A file is checked once per run however
// often it is referenced.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "json/Record.h"
#include "log/Debug.h"
#include "resources/ContentProblem.h"
#include "resources/Resources.h"

namespace engine {

class ContentCheckRun {
public:
    // "Config/FaceDecore" is content/Config/FaceDecore.json; true when it parses.
    bool Json(std::string_view resourcePath);
    // Parses the file, then reads it with the record's own reader: its field
    // warnings (wrong types) are problems too. Null when it cannot be read.
    template <Record T>
    std::shared_ptr<T> Load(std::string_view resourcePath);

    // A sprite that `file`'s `field` refers to: it must be given, exist as
    // .svg or .png, and decode.
    bool Sprite(std::string_view resourcePath, const std::string& file, const std::string& field);
    // Content-relative files with their extension ("Audio/click.wav").
    bool Picture(std::string_view file);
    bool Sound(std::string_view file);

    void Add(ContentProblem problem) { problems_.push_back(std::move(problem)); }
    void Add(std::string file, std::string field, std::string message) {
        problems_.push_back({std::move(file), std::move(field), std::move(message)});
    }

    const std::vector<ContentProblem>& problems() const { return problems_; }
    // Every content-relative file looked at, checked or found missing.
    const std::set<std::string>& files() const { return files_; }

private:
    template <class Check>
    bool Once(std::string_view file, Check check);
    void AddWarnings(std::string_view resourcePath, const LogCapture& warnings, bool loaded);

    std::vector<ContentProblem> problems_;
    std::set<std::string> files_;
    std::map<std::string, bool, std::less<>> verdicts_;
};

template <Record T>
std::shared_ptr<T> ContentCheckRun::Load(std::string_view resourcePath) {
    if (!Json(resourcePath)) return nullptr;
    LogCapture warnings;
    auto record = Resources::Load<T>(resourcePath);
    AddWarnings(resourcePath, warnings, record != nullptr);
    return record;
}

}  // namespace engine
