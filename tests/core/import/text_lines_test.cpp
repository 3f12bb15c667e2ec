// Lines of a text, from memory and from a stream read in blocks: the same lines either way,
// whatever line ends are used and wherever the blocks end.
#include "core/import/text_lines.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace orbicle {
namespace {

struct Line {
    std::string text;
    std::uint64_t start;
    friend bool operator==(const Line&, const Line&) = default;
};

std::vector<Line> linesOf(TextLines& lines) {
    std::vector<Line> all;
    while (lines.next()) {
        EXPECT_EQ(lines.number(), static_cast<std::int64_t>(all.size() + 1));
        all.push_back({std::string(lines.line()), lines.lineStart()});
    }
    return all;
}

/// Splits as the readers must: LF, CR LF and a lone CR each end a line.
std::vector<Line> expectedLines(const std::string& text) {
    std::vector<Line> all;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '\n' || text[i] == '\r') {
            all.push_back({text.substr(start, i - start), start});
            i += (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
            start = i;
        } else {
            ++i;
        }
    }
    if (start < text.size())
        all.push_back({text.substr(start), start});
    return all;
}

TEST(TextLines, StreamAndMemoryGiveTheSameLines) {
    // Blocks of the stream are 256 KiB: put line ends of every kind around their borders,
    // and a line longer than a block.
    constexpr std::size_t kBlock = std::size_t{1} << 18;
    std::string text;
    const char* const ends[] = {"\n", "\r\n", "\r"};
    for (int i = 0; text.size() < 3 * kBlock; ++i)
        text += std::string(std::size_t(i % 97), 'a' + char(i % 26)) + ends[i % 3];
    text.replace(kBlock - 1, 2, "\r\n");
    text.replace(2 * kBlock - 1, 2, "x\r");
    text += std::string(kBlock + 100, 'L') + "\r\n\n\rlast";
    const std::vector<Line> expected = expectedLines(text);

    TextLines memory(text);
    EXPECT_EQ(linesOf(memory), expected);
    std::istringstream in(text);
    TextLines stream(in);
    EXPECT_EQ(stream.bytesLeft(), text.size());
    EXPECT_EQ(linesOf(stream), expected);
}

TEST(TextLines, EmptyTextsAndTextsWithoutALineEnd) {
    for (const std::string text : {"", "one", "\n", "\r\n\r\n", "a\rb"}) {
        TextLines memory(text);
        EXPECT_EQ(linesOf(memory), expectedLines(text)) << text;
        std::istringstream in(text);
        TextLines stream(in);
        EXPECT_EQ(linesOf(stream), expectedLines(text)) << text;
    }
}

} // namespace
} // namespace orbicle
