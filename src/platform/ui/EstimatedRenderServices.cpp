/*
 * Answers size questions without a renderer, by reading file headers and counting characters.
 * SpriteSize looks in its cache first, then finds the file, reads its first bytes and passes them
 * to the parser for that format; the result is stored whatever it is, so a path costs one file
 * read at most. MeasureText touches no shared state: it plays through the wrapping, counting lines
 * and the widest line in characters, and turns both counts into sizes at the end.
 */
#include "ui/EstimatedRenderServices.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "resources/Resources.h"
#include "resources/SvgSize.h"

namespace engine {

namespace {

// Counts code points rather than bytes, by skipping UTF-8 continuation bytes (binary 10xxxxxx). A
// two-byte "é" counts as 1, so accented text is not measured too wide.
std::size_t Utf8Length(std::string_view s) {
    return static_cast<std::size_t>(std::count_if(
        s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

Vec2 EstimatedRenderServices::SizeFromSvg(std::string_view svg) {
    return SvgSize::Parse(svg).value_or(Vec2{});
}

Vec2 EstimatedRenderServices::SizeFromPng(std::string_view bytes) {
    static constexpr unsigned char SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // 24 bytes cover the 8-byte signature, the chunk's length and type (4 each), and width and
    // height (4 each). Checking this first keeps the fixed offsets below inside the view.
    if (bytes.size() < 24 ||
        !std::equal(std::begin(SIGNATURE), std::end(SIGNATURE), bytes.begin(),
                    [](unsigned char a, char b) { return a == static_cast<unsigned char>(b); })) {
        return {};
    }
    if (bytes.substr(12, 4) != "IHDR") return {};
    // PNG stores integers with the high byte first, so the bytes 00 00 01 00 give 256 on any
    // machine.
    auto be32 = [&](std::size_t at) {
        std::uint32_t v = 0;
        for (std::size_t i = 0; i < 4; ++i)
            v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
        return v;
    };
    std::uint32_t w = be32(16), h = be32(20);
    if (w == 0 || h == 0 || w > 65535 || h > 65535) return {};
    return {static_cast<float>(w), static_cast<float>(h)};
}

Vec2 EstimatedRenderServices::SpriteSize(std::string_view spritePath) {
    if (auto hit = sizes_.find(spritePath); hit != sizes_.end()) return hit->second;
    Vec2 size;
    if (auto file = Resources::FindSprite(spritePath)) {
        std::ifstream in(*file, std::ios::binary);
        // The header is all we need: the <svg> tag comes early, and a PNG's
        // size sits in its first chunk.
        std::vector<char> head(8192);
        in.read(head.data(), static_cast<std::streamsize>(head.size()));
        std::string_view bytes(head.data(), static_cast<std::size_t>(in.gcount()));
        size = file->extension() == ".png" ? SizeFromPng(bytes) : SizeFromSvg(bytes);
    }
    // A sprite that was not found or not readable is stored as {0,0}, so a file that appears later
    // under the same path is not noticed by this object.
    sizes_.emplace(std::string(spritePath), size);
    return size;
}

Vec2 EstimatedRenderServices::MeasureText(std::string_view text, std::string_view, int fontSize,
                                          float wrapWidth, bool bold) {
    if (text.empty() || fontSize <= 0) return {};
    // At fontSize 20 a regular character is 11 wide, so a wrapWidth of 110 allows 10 characters.
    // The small term added below stops float rounding from turning that 10 into 9.
    float charWidth = (bold ? BOLD_GLYPH_WIDTH : GLYPH_WIDTH) * static_cast<float>(fontSize);
    // Wrapping never goes below one character a line.
    std::size_t maxChars =
        wrapWidth > 0.0f
            ? std::max<std::size_t>(1, static_cast<std::size_t>(wrapWidth / charWidth + 1e-3f))
            : static_cast<std::size_t>(-1);
    std::size_t widest = 0, lines = 0;
    std::size_t start = 0;
    // The test is <= so that text ending in a newline gets its last, empty line: "a\n" measures as
    // two lines.
    while (start <= text.size()) {
        std::size_t nl = text.find('\n', start);
        std::string_view paragraph =
            text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        // Greedy: add words while they fit; a word longer than a line is cut.
        std::size_t line = 0;
        bool lineOpen = false;
        std::size_t pos = 0;
        // As above, <= lets a trailing space through as an empty word, which adds the space to the
        // line's width.
        while (pos <= paragraph.size()) {
            std::size_t sp = paragraph.find(' ', pos);
            std::string_view word = paragraph.substr(
                pos, sp == std::string_view::npos ? std::string_view::npos : sp - pos);
            std::size_t len = Utf8Length(word);
            std::size_t needed = lineOpen ? line + 1 + len : len;
            if (lineOpen && needed > maxChars) {
                widest = std::max(widest, line);
                ++lines;
                line = 0;
                lineOpen = false;
            }
            // An open line has already been closed here, since a word this long cannot fit after
            // it. With maxChars 10, a word of 23 gives two full lines and leaves 3 characters to
            // start the next; a word of exactly 10 is not cut.
            while (len > maxChars) {
                widest = std::max(widest, maxChars);
                ++lines;
                len -= maxChars;
            }
            line = lineOpen ? line + 1 + len : len;
            lineOpen = true;
            if (sp == std::string_view::npos) break;
            pos = sp + 1;
        }
        widest = std::max(widest, line);
        ++lines;
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return {static_cast<float>(widest) * charWidth,
            static_cast<float>(lines) * LINE_HEIGHT * static_cast<float>(fontSize)};
}

}  // namespace engine
