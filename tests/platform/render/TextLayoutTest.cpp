#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/TextLayout.h"

using namespace engine;

namespace {

// Every byte is 10 units wide, except UTF-8 continuation bytes (a code point
// counts once).
float Measure(std::string_view s) {
    float w = 0;
    for (char c : s) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) w += 10;
    }
    return w;
}

}  // namespace

TEST(TextLayoutTest, BreaksAtSpacesNewlinesAndInsideOverWideWords) {
    struct Case {
        const char* text;
        float wrap;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"hello world", 0, {"hello world"}},
        {"hello world", 110, {"hello world"}},
        {"hello world", 100, {"hello", "world"}},
        {"a bb ccc dddd", 60, {"a bb", "ccc", "dddd"}},
        {"one\ntwo three", 0, {"one", "two three"}},
        {"one\r\n\ntwo", 100, {"one", "", "two"}},
        // A word wider than the line is cut; what is left may take the next word.
        {"abcdefgh ij", 30, {"abc", "def", "gh", "ij"}},
        {"abcdefg h", 30, {"abc", "def", "g h"}},
        // Code points are never split.
        {"\xC3\xA9\xC3\xA9\xC3\xA9", 20, {"\xC3\xA9\xC3\xA9", "\xC3\xA9"}},
        // Narrower than one character: still one character a line.
        {"abc", 5, {"a", "b", "c"}},
        {"", 100, {}},
    };
    for (const Case& c : cases) {
        TextLines laid = TextLayout::Wrap(c.text, c.wrap, Measure);
        EXPECT_EQ(laid.lines, c.lines) << c.text << " @" << c.wrap;
        ASSERT_EQ(laid.widths.size(), laid.lines.size());
        float widest = 0;
        for (std::size_t i = 0; i < laid.lines.size(); ++i) {
            EXPECT_EQ(laid.widths[i], Measure(laid.lines[i]));
            widest = std::max(widest, laid.widths[i]);
        }
        EXPECT_EQ(laid.width, widest);
    }
}
