// Tests of the buffered output: parts of the file as the buffer fills, texts larger
// than a part, numbers put by hand, and a write that fails.
#include "base/buffered_output.h"

#include <gtest/gtest.h>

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

}  // namespace
