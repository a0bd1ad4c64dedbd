/*
 * Walks text one sequence at a time. SequenceLength judges the bytes at a position and both public
 * functions move on by its answer, so the repair copies unchanged just what the check accepts.
 */
#include "json/Utf8.h"

#include <cstddef>

namespace engine {

namespace {

constexpr std::string_view REPLACEMENT_CHARACTER = "\xEF\xBF\xBD";

bool InRange(unsigned char byte, unsigned char low, unsigned char high) {
    return byte >= low && byte <= high;
}

// Length of the well-formed sequence starting at text[at], or 0 when the byte
// there does not start one. The second-byte ranges are what rule out overlong
// forms, surrogates and code points past U+10FFFF.
std::size_t SequenceLength(std::string_view text, std::size_t at) {
    // char may be signed, and 0xC3 would then compare as a negative number.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;

    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // 0xC0 and 0xC1 could only start overlong forms, so they end in the 0 branch, as does a stray
    // continuation byte.
    if (InRange(lead, 0xC2, 0xDF)) {
        length = 2;
    } else if (InRange(lead, 0xE0, 0xEF)) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (InRange(lead, 0xF0, 0xF4)) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // Must come before byte(1) is read, as the text may end inside a sequence.
    if (text.size() - at < length) return 0;
    if (!InRange(byte(1), low, high)) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (!InRange(byte(i), 0x80, 0xBF)) return 0;
    }
    return length;
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t length = SequenceLength(text, at);
        if (length == 0) return false;
        at += length;
    }
    return true;
}

std::string ReplaceInvalidUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t length = SequenceLength(text, at);
        // Steps over one byte, not the claimed length: E2 82 41 becomes two replacement characters
        // and then the letter A.
        if (length == 0) {
            out += REPLACEMENT_CHARACTER;
            ++at;
        } else {
            out.append(text.substr(at, length));
            at += length;
        }
    }
    return out;
}

}  // namespace engine
