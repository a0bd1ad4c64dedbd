/*
 * Splits text into paragraphs at newlines and fills each one greedily, adding words while the
 * measured line still fits. Finished lines go through one helper that appends the text and its
 * width to the caller's result and keeps the largest width. The measure runs on the whole
 * candidate line rather than on summed words, so the spaces between words count too.
 */
#include "render/TextLayout.h"

#include <algorithm>

namespace engine {

namespace {

// Bytes in the UTF-8 sequence that starts with lead (1 for stray bytes, so a
// broken text still advances).
std::size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    // The lead ranges are tested from high to low: 0xE2 gives 3, while 0xF8 and above fail the
    // first test, land here and count as one byte.
    if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}

class LineBreaker {
public:
    LineBreaker(float wrapWidth, const TextLayout::Measure& measure, TextLines& out)
        : wrap_(wrapWidth), measure_(measure), out_(out) {}

    void Paragraph(std::string_view text) {
        if (wrap_ <= 0.0f) {
            Emit(std::string(text));
            return;
        }
        std::string line;
        std::size_t start = 0;
        while (start <= text.size()) {
            std::size_t space = text.find(' ', start);
            std::string_view word = text.substr(
                start, space == std::string_view::npos ? std::string_view::npos : space - start);
            // With room for five characters, "aa bb cc" first grows to "aa bb"; adding "cc" fails,
            // so "aa bb" is emitted and "cc" starts the next line.
            std::string candidate =
                line.empty() ? std::string(word) : line + " " + std::string(word);
            if (Fits(candidate)) {
                line = std::move(candidate);
            } else {
                if (!line.empty()) Emit(std::move(line));
                line.clear();
                if (Fits(word)) {
                    line = std::string(word);
                } else {
                    line = BreakWord(word);
                }
            }
            // The test comes after the word is placed, so an empty paragraph still passes through
            // once and is emitted as a blank line.
            if (space == std::string_view::npos) break;
            start = space + 1;
        }
        Emit(std::move(line));
    }

private:
    // A small tolerance: rounding in the font's advances must not push a line
    // that was measured to fit onto the next one.
    bool Fits(std::string_view s) const { return measure_(s) <= wrap_ + 0.5f; }

    // Emits every full piece of an over-wide word and returns the rest, which
    // the next word may still join.
    std::string BreakWord(std::string_view word) {
        std::string piece;
        std::size_t i = 0;
        while (i < word.size()) {
            std::size_t n =
                std::min(SequenceLength(static_cast<unsigned char>(word[i])), word.size() - i);
            std::string next = piece + std::string(word.substr(i, n));
            // A piece is emitted only once it holds something, so a character wider than the wrap
            // width still gets a line of its own and the loop moves on.
            if (!piece.empty() && !Fits(next)) {
                Emit(std::move(piece));
                piece = std::string(word.substr(i, n));
            } else {
                piece = std::move(next);
            }
            i += n;
        }
        return piece;
    }

    void Emit(std::string line) {
        float w = line.empty() ? 0.0f : measure_(line);
        out_.width = std::max(out_.width, w);
        out_.widths.push_back(w);
        out_.lines.push_back(std::move(line));
    }

    float wrap_;
    const TextLayout::Measure& measure_;
    TextLines& out_;
};

}  // namespace

TextLines TextLayout::Wrap(std::string_view text, float wrapWidth, const Measure& measure) {
    TextLines out;
    if (text.empty()) return out;
    LineBreaker breaker(wrapWidth, measure, out);
    std::size_t start = 0;
    while (true) {
        std::size_t newline = text.find('\n', start);
        std::string_view paragraph = text.substr(
            start, newline == std::string_view::npos ? std::string_view::npos : newline - start);
        // Drops the carriage return of a "\r\n" ending, so that it is not measured as part of the
        // line.
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
        breaker.Paragraph(paragraph);
        if (newline == std::string_view::npos) break;
        start = newline + 1;
    }
    return out;
}

}  // namespace engine
