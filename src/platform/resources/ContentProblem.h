// ContentProblem: one fault the content check found, naming the content file
// ("content/Config/FaceDecore.json"), the field inside it when there is one,
// and what is wrong.
#pragma once

#include <string>

namespace engine {

struct ContentProblem {
    std::string file;
    std::string field;
    std::string message;

    // "file: field: message", or "file: message" without a field.
    std::string Line() const { return file + (field.empty() ? "" : ": " + field) + ": " + message; }
};

}  // namespace engine
