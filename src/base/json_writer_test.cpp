// The JSON writer: separators at every depth, texts escaped, and bytes that are no UTF-8
// written as U+FFFD one by one, so that a reader's columns can be counted.
#include "base/json_writer.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "base/utf8.h"

namespace zq1c {
namespace {

TEST(JsonWriter, ObjectsAndArraysAtEveryDepth) {
    JsonWriter json;
    json.begin_object().key("a").number(-3).key("b").begin_array().boolean(true).null();
    json.begin_object().end_object().begin_array().end_array().end_array();
    json.key("c").text("x").end_object();
    EXPECT_EQ(json.str(), R"({"a":-3,"b":[true,null,{},[]],"c":"x"})");
}

TEST(JsonWriter, TextsEscapedAndInvalidUtf8Replaced) {
    struct Case {
        std::string text, written;
    } cases[] = {
        {"say \"hi\" \\ now", R"("say \"hi\" \\ now")"},
        {"a\nb\tc\rd\x1b" "e", R"("a\nb\tc\u000dd\u001be")"},
        {"caf\xC3\xA9 \xF0\x9F\x98\x80", "\"caf\xC3\xA9 \xF0\x9F\x98\x80\""},
        {"\xFF\xFE", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},      // one U+FFFD per byte
        {"\xC3", "\"\xEF\xBF\xBD\""},                      // cut short
        {"\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},      // overlong '/'
        {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},  // a surrogate
        {std::string("a\0b", 3), R"("a\u0000b")"},
    };
    for (const Case& c : cases) {
        JsonWriter json;
        json.text(c.text);
        EXPECT_EQ(json.str(), c.written) << c.text;
    }
}

TEST(JsonWriter, NumbersAtTheirBoundsAndValuesWrittenBefore) {
    JsonWriter range;
    range.begin_object().key("line").number(0).end_object();
    JsonWriter json;
    json.begin_array().number(INT64_MIN).number(INT64_MAX).number(-1);
    json.json_value(range.str()).json_value(range.str()).text("\x7f~").end_array();
    EXPECT_EQ(json.str(), "[-9223372036854775808,9223372036854775807,-1,{\"line\":0},{\"line\":0},\"\x7f~\"]");
    EXPECT_EQ(json.take(), "[-9223372036854775808,9223372036854775807,-1,{\"line\":0},{\"line\":0},\"\x7f~\"]");
}

TEST(Utf8, Utf16UnitsBeforeAByte) {
    const std::string line = "a\xC3\xA9\xFF\xF0\x9F\x98\x80z";  // a é FF 😀 z
    EXPECT_EQ(utf16_units_before(line, 0), 0u);
    EXPECT_EQ(utf16_units_before(line, 1), 1u);
    EXPECT_EQ(utf16_units_before(line, 3), 2u);
    EXPECT_EQ(utf16_units_before(line, 4), 3u);
    EXPECT_EQ(utf16_units_before(line, 8), 5u);  // the emoji is two units
    EXPECT_EQ(utf16_units_before(line, 6), 3u);  // inside the emoji: up to its start
    EXPECT_EQ(utf16_units_before(line, 100), 6u);
}

}  // namespace
}  // namespace zq1c
