// Changes to a document's text: positions counted in the protocol's lines (a line feed,
// a carriage return and line feed, or a lone carriage return ends a line), each change
// found from the last one, at a cost that grows with the changes and not with the text.
#include "lsp/document_store.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "lsp/text_lines.h"
#include "time_bounds.h"

namespace lsp {
namespace {

// The offset of a protocol position, counted from the text's start: what a change must
// find, however it finds it.
std::size_t offset_from_start(const std::string& text, Position position) {
    std::size_t at = 0;
    for (int line = 0; line < position.line; ++line) {
        std::size_t end = text.find_first_of("\r\n", at);
        if (end == std::string::npos) return text.size();
        at = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
    std::size_t end = text.find_first_of("\r\n", at);
    return at + byte_of_column(std::string_view(text).substr(at, end == std::string::npos ? end : end - at),
                               position.character);
}

TEST(DocumentStore, ChangesCountTheProtocolsLines) {
    struct Case {
        const char* text;
        Position start, end;
        const char* inserted;
        const char* expected;
    };
    const Case cases[] = {
        {"A\nB\nC", {1, 0}, {1, 1}, "X", "A\nX\nC"},
        {"A\r\nB\r\nC", {2, 0}, {2, 1}, "X", "A\r\nB\r\nX"},
        {"A\rB\rC", {1, 0}, {1, 1}, "X", "A\rX\rC"},             // a lone CR ends a line
        {"A\rB\nC", {2, 0}, {2, 0}, "X", "A\rB\nXC"},
        {"\xC3\xA9\xF0\x9F\x98\x80Z\n", {0, 3}, {0, 4}, "Y", "\xC3\xA9\xF0\x9F\x98\x80Y\n"},  // UTF-16 columns
        {"AB\nCD", {0, 9}, {1, 1}, "-", "AB-D"},                  // clamped to its line
        {"AB", {5, 0}, {6, 0}, "!", "AB!"},                       // past the last line
        {"A\nB", {1, 1}, {0, 1}, "", "A"},                        // a range given backwards
    };
    for (const Case& c : cases) {
        DocumentStore store;
        Document& document = store.open("file:///T.ZQ1", c.text, 1);
        DocumentStore::replace(document, c.start, c.end, c.inserted);
        EXPECT_EQ(document.text, c.expected) << c.text;
    }
}

// Random changes of every kind of line end, a carriage return put before a line feed
// among them: each lands where counting from the text's start puts it.
TEST(DocumentStore, ChangesFoundFromTheLastOneLandWhereCountingFromTheStartPutsThem) {
    std::mt19937 random(11);
    const char* pieces[] = {"\n", "\r", "\r\n", "A", "BC", "\xC3\xA9", "\xF0\x9F\x98\x80", ""};
    DocumentStore store;
    Document& document = store.open("file:///T.ZQ1", "START:\nA=1\r\nB=2\rC=3\n", 1);
    std::string expected = document.text;
    for (int round = 0; round < 5000; ++round) {
        Position start{static_cast<int>(random() % 12), static_cast<int>(random() % 5)};
        Position end = start;
        if (random() % 2) end = {start.line + static_cast<int>(random() % 2), static_cast<int>(random() % 5)};
        std::string inserted = std::string(pieces[random() % 8]) + pieces[random() % 8];
        std::size_t begin = offset_from_start(expected, start), finish = offset_from_start(expected, end);
        if (finish < begin) std::swap(begin, finish);
        expected.replace(begin, finish - begin, inserted);
        DocumentStore::replace(document, start, end, inserted);
        ASSERT_EQ(document.text, expected) << "round " << round;
    }
}

// Typing at the end of a long document: N/8 changes on N lines cost time in proportion
// to N, not N * N/8 as when each change counted the lines from the start.
TEST(DocumentStore, ChangesCostTheirDistanceNotTheDocumentsSize) {
    auto type_at_the_end = [](std::size_t lines) {
        DocumentStore store;
        std::string text;
        for (std::size_t k = 0; k < lines; ++k) text += "    A = A + 1 ; B = B - 1\n";
        Document& document = store.open("file:///T.ZQ1", std::move(text), 1);
        int line = static_cast<int>(lines) - 1;
        // A character typed and taken back, and now and then a remark ten lines up.
        for (std::size_t k = 0; k < lines / 8; ++k) {
            if (k % 2 == 0)
                DocumentStore::replace(document, {line, 4}, {line, 4}, "X");
            else
                DocumentStore::replace(document, {line, 4}, {line, 5}, "");
            if (k % 50 == 0) DocumentStore::replace(document, {line - 10, 0}, {line - 10, 0}, "%");
        }
    };
    EXPECT_LT(time_bounds::growth_at_four_times(type_at_the_end, 20000), time_bounds::kLinearGrowth);
}

}  // namespace
}  // namespace lsp
