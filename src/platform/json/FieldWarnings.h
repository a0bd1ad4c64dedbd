// FieldWarnings: the warnings of one record read or write. Each line names the
// document and the field; after a few dozen lines the rest are left out, so
// that a hostile document (a million bad list elements) cannot flood the log.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class FieldWarnings {
public:
    static constexpr int MAX_LINES = 32;

    explicit FieldWarnings(std::string_view document) : document_(document) {}

    // Logs "<document>: field '<path>' <problem>".
    void Warn(std::string_view path, std::string_view problem);
    int count() const { return count_; }

private:
    std::string document_;
    int count_ = 0;
};

}  // namespace engine
