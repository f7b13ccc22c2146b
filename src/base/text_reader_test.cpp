// Tests of reading a file piece by piece as fgets reads it: pieces of a line feed or
// 1023 characters, pieces across the reader's refills, NULs, and read failures.
#include "base/text_reader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace zq1c;

namespace {

// Hands out its bytes a few at a time, and fails after `fail_after` bytes if asked.
class TrickleInput : public zq1c::InputFile {
public:
    TrickleInput(std::string bytes, std::size_t step, std::size_t fail_after = std::string::npos)
        : bytes_(std::move(bytes)), step_(step), fail_after_(fail_after) {}
    std::size_t read(char* buffer, std::size_t size) override {
        if (next_ >= fail_after_) failed_ = true;
        if (failed_) return 0;
        std::size_t count = std::min({size, step_, bytes_.size() - next_});
        std::memcpy(buffer, bytes_.data() + next_, count);
        next_ += count;
        return count;
    }
    bool failed() const override { return failed_; }

private:
    std::string bytes_;
    std::size_t step_;
    std::size_t fail_after_;
    std::size_t next_ = 0;
    bool failed_ = false;
};

enum class Way { kViewed, kCopied };

// The pieces as next() shows them, or as copy_next() copies them out.
std::vector<std::string> pieces_of(zq1c::InputFile& file, Way way = Way::kViewed) {
    TextReader reader(file);
    std::vector<std::string> pieces;
    if (way == Way::kCopied) {
        std::vector<char> room(TextReader::kCopyRoom);
        while (const char* end = reader.copy_next(room.data()))
            pieces.emplace_back(static_cast<const char*>(room.data()), end);
        return pieces;
    }
    std::string_view text;
    while (reader.next(text)) pieces.emplace_back(text);
    return pieces;
}

TEST(TextReader, PiecesAsFgetsReadsThem) {
    const std::string full(1023, 'f');
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> pieces;
    } cases[] = {
        {"nothing", "", {}},
        {"lines keep their line feeds", "A\nB\n", {"A\n", "B\n"}},
        {"a last line without one", "A\nB", {"A\n", "B"}},
        {"carriage returns stay", "A\r\n", {"A\r\n"}},
        {"a line feed that does not fit", full + "\nx", {full, "\n", "x"}},
        {"1022 and a line feed", std::string(1022, 'g') + "\n", {std::string(1022, 'g') + "\n"}},
        {"a long line", std::string(2500, 'h'),
         {std::string(1023, 'h'), std::string(1023, 'h'), std::string(454, 'h')}},
        {"a NUL ends a piece's text", std::string("ab\0cd\nef", 8), {"ab", "ef"}},
    };
    for (const Case& c : cases) {
        for (std::size_t step : {std::size_t{1}, std::size_t{7}, std::size_t{1} << 20}) {
            for (Way way : {Way::kViewed, Way::kCopied}) {
                TrickleInput input(c.bytes, step);
                EXPECT_EQ(pieces_of(input, way), c.pieces)
                    << c.what << ", read " << step << " at a time" << (way == Way::kCopied ? ", copied" : "");
            }
        }
    }
}

// The reader holds a window of the file; lines and long pieces across its edges come
// out whole, also where a window holds a NUL (the piece with it ends there).
TEST(TextReader, LargeFilesComeOutWhole) {
    std::string bytes;
    std::vector<std::string> expected;
    for (int i = 0; bytes.size() < 300000; ++i) {
        std::string line = std::to_string(i) + std::string(static_cast<std::size_t>(i % 1500), 'x');
        if (i == 150) line[2] = '\0';
        bytes += line + "\n";
        for (std::size_t at = 0; at < line.size() + 1; at += 1023) {
            std::string piece = (line + "\n").substr(at, 1023);
            expected.push_back(piece.substr(0, piece.find('\0')));
        }
    }
    for (Way way : {Way::kViewed, Way::kCopied}) {
        TrickleInput input(bytes, 4096);
        EXPECT_EQ(pieces_of(input, way), expected);
    }
}

TEST(TextReader, ReadToEndShowsAFailureAnywhere) {
    TrickleInput whole("A\nB\nC\n", 2);
    TextReader reader(whole);
    std::string_view text;
    ASSERT_TRUE(reader.next(text));
    EXPECT_TRUE(reader.read_to_end());

    TrickleInput broken(std::string(200000, 'x'), 1000, 150000);
    TextReader partial(broken);
    ASSERT_TRUE(partial.next(text));  // the start reads well
    EXPECT_FALSE(partial.read_to_end());
}

}  // namespace
