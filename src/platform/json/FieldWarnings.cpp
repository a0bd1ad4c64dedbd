#include "json/FieldWarnings.h"

#include "log/Debug.h"

namespace engine {

void FieldWarnings::Warn(std::string_view path, std::string_view problem) {
    ++count_;
    if (count_ > MAX_LINES + 1) return;
    if (count_ == MAX_LINES + 1) {
        Debug::LogWarning(document_ + ": more fields are bad, further warnings left out");
        return;
    }
    std::string line = document_;
    line += ": field '";
    line += path;
    line += "' ";
    line += problem;
    Debug::LogWarning(line);
}

}  // namespace engine
