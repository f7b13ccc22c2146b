// Tests of the buffered output: parts of the file as the buffer fills, texts larger
// than a part, numbers put by hand, and a write that fails.
#include "base/buffered_output.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

using namespace zq1c;

namespace {

// Keeps every part it is handed; refuses writes once `fail_from` parts arrived.
class PartsFile : public zq1c::OutputFile {
public:
    std::vector<std::string> parts;
    std::size_t fail_from = SIZE_MAX;
    bool write(std::string_view bytes) override {
        if (parts.size() >= fail_from) return false;
        parts.emplace_back(bytes);
        return true;
    }
    bool close() override { return true; }
    std::string whole() const {
        std::string text;
        for (const std::string& part : parts) text += part;
        return text;
    }
};

TEST(BufferedOutput, WritesInLargePartsAndLosesNothing) {
    PartsFile file;
    std::string expected;
    {
        BufferedOutput out(file);
        for (int i = 0; i < 100000; ++i) {
            std::string line = "line " + std::to_string(i) + "\n";
            out.append(line);
            out.put('.');
            expected += line + ".";
        }
        std::string large(600000, 'L');  // more than a part: it goes on its own
        out.append(large);
        expected += large;
        out.append("end");
        expected += "end";
        EXPECT_TRUE(out.flush());
    }
    EXPECT_EQ(file.whole(), expected);
    // About 1.2 MB of lines leave in four full parts and a rest; the large text follows
    // as a part of its own, then what came after it.
    ASSERT_EQ(file.parts.size(), 7u);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_GE(file.parts[i].size(), 200000u) << "part " << i;
    EXPECT_EQ(file.parts[5], std::string(600000, 'L'));
    EXPECT_EQ(file.parts[6], "end");
}

TEST(BufferedOutput, NumbersAsPrintfWritesThem) {
    struct Decimal {
        long long value;
        const char* text;
    } decimals[] = {
        {0, "0"}, {7, "7"}, {10, "10"}, {99, "99"}, {100, "100"}, {12345, "12345"},
        {-1, "-1"}, {-32768, "-32768"}, {2147483647, "2147483647"},
        {LLONG_MIN, "-9223372036854775808"},
    };
    struct Hex {
        unsigned value;
        int digits;
        const char* text;
    } hexes[] = {
        {0, 4, "0000"}, {0xABC, 4, "0ABC"}, {0xFF, 2, "FF"}, {0x5, 2, "05"},
        {0x12345, 4, "12345"}, {0xFFFFFFFFu, 2, "FFFFFFFF"},
    };
    for (const Decimal& d : decimals) {
        PartsFile file;
        BufferedOutput out(file);
        out.decimal(d.value);
        out.flush();
        EXPECT_EQ(file.whole(), d.text) << d.value;
    }
    for (const Hex& h : hexes) {
        PartsFile file;
        BufferedOutput out(file);
        out.hex(h.value, h.digits);
        out.flush();
        EXPECT_EQ(file.whole(), h.text) << h.value;
    }
}

TEST(BufferedOutput, AFailedWriteIsKeptAndStopsTheRest) {
    PartsFile file;
    file.fail_from = 1;
    BufferedOutput out(file);
    out.append(std::string(300000, 'a'));  // the first part is written
    out.append(std::string(300000, 'b'));  // the second is refused
    EXPECT_FALSE(out.flush());
    out.append("more");
    EXPECT_FALSE(out.flush());
    ASSERT_EQ(file.parts.size(), 1u);
}

// Pieces written in place come out in order; a text left unfinished leaves nothing.
TEST(BufferedOutput, TextsPutTogetherInPlace) {
    PartsFile file;
    BufferedOutput out(file);
    out.append("<");
    InPlaceText(out, 64).hex(0x1F, 4).put(' ').decimal(-42).text(" end").put('\n').done();
    InPlaceText dropped(out, 64);
    dropped.text("dropped");
    EXPECT_FALSE(dropped.piece([](char*) -> char* { return nullptr; }));
    InPlaceText(out, 64).text("ab").piece([](char* at) { return std::copy_n("cd", 2, at); });
    InPlaceText kept(out, 64);
    EXPECT_TRUE(kept.text("ab").piece([](char* at) { return std::copy_n("cd", 2, at); }));
    kept.done();
    EXPECT_TRUE(out.flush());
    EXPECT_EQ(file.whole(), "<001F -42 end\nabcd");
}

// Short texts and long ones alike, and a long one after a short one.
TEST(BufferedOutput, ReusedTextsOfAnyLength) {
    const std::string long_text(ReusedText::kRoom + 10, 'L');
    const std::string fits(ReusedText::kRoom, 'F');
    for (const std::string& text : {std::string("FILE("), fits, long_text, std::string()}) {
        PartsFile file;
        BufferedOutput out(file);
        ReusedText reused;
        reused.set("previous text, longer than the next");
        reused.set(text);
        for (int i = 0; i < 3; ++i) {
            InPlaceText line(out, ReusedText::kRoom + text.size() + 1);
            reused.put(line);
            line.put('|').done();
        }
        out.flush();
        EXPECT_EQ(file.whole(), text + "|" + text + "|" + text + "|") << text.size();
    }
}

// Numbers that follow one another are counted up in the text, also where a digit more
// is needed; any other number is written anew, negative ones too.
TEST(BufferedOutput, CountedNumbersAsDecimalWritesThem) {
    const long long numbers[] = {8, 9, 10, 11, 99, 100, 101, 999, 1000, 5, 3, 4, -1, 0, 0, 1,
                                 2147483646, 2147483647, -32768, -32767, 19, 20};
    PartsFile file;
    BufferedOutput out(file);
    CountedNumber counted(">>>>(", ") ");
    std::string expected;
    for (long long n : numbers) {
        InPlaceText line(out, CountedNumber::kRoom);
        counted.put(line, n);
        line.done();
        expected += ">>>>(" + std::to_string(n) + ") ";
    }
    out.flush();
    EXPECT_EQ(file.whole(), expected);
}

// Only the digits, and only of the number put last.
TEST(BufferedOutput, DigitsOfTheLastCountedNumber) {
    PartsFile file;
    BufferedOutput out(file);
    CountedNumber counted("(", ")");
    InPlaceText none(out, CountedNumber::kRoom);
    EXPECT_FALSE(counted.put_digits_of_last(none, 0));  // nothing put yet
    for (long long n : {99, 100}) {
        InPlaceText line(out, CountedNumber::kRoom);
        counted.put(line, n);
        line.put(' ').done();
    }
    InPlaceText last(out, CountedNumber::kRoom);
    EXPECT_TRUE(counted.put_digits_of_last(last, 100));
    last.put('|').done();
    InPlaceText other(out, CountedNumber::kRoom);
    EXPECT_FALSE(counted.put_digits_of_last(other, 99));
    other.put('!').done();
    out.flush();
    EXPECT_EQ(file.whole(), "(99) (100) 100|!");
}

}  // namespace
