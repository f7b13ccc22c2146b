// Answers written as JSON text: strings escaped as the JSON library escapes them, and a
// raw result put in place in the answer's frame.
#include "lsp/json_text.h"

#include <gtest/gtest.h>

#include "lsp/json_rpc.h"

namespace lsp {
namespace {

TEST(JsonText, StringsAreEscapedAndBytesThatAreNoUtf8Replaced) {
    struct Case {
        std::string text, written;
    };
    const Case cases[] = {
        {"LOOP", "\"LOOP\""},
        {"", "\"\""},
        {"a\"b\\c", "\"a\\\"b\\\\c\""},
        {"tab\there", "\"tab\\there\""},
        {std::string("\x01", 1), "\"\\u0001\""},
        {"caf\xC3\xA9", "\"caf\xC3\xA9\""},       // UTF-8 stays as it is
        {"bad\xFF", "\"bad\xEF\xBF\xBD\""},       // a stray byte becomes U+FFFD
    };
    for (const Case& c : cases) {
        JsonText text;
        text.string(c.text);
        EXPECT_EQ(text.take(), c.written) << c.text;
    }
    JsonText numbers;
    bool first = true;
    for (long value : {0L, -12L, 2147483647L}) numbers.comma_unless_first(first).number(value);
    EXPECT_EQ(numbers.take(), "0,-12,2147483647");
}

TEST(JsonText, ARawResultStandsInTheAnswerAsWritten) {
    std::string wire = to_wire(result_answer(7, raw_result("[{\"name\":\"L1\"},2]")));
    EXPECT_EQ(wire, "{\"id\":7,\"jsonrpc\":\"2.0\",\"result\":[{\"name\":\"L1\"},2]}");
    EXPECT_EQ(json::parse(wire)["result"][0]["name"], "L1");
    // Any other answer is dumped by the library as it always was.
    EXPECT_EQ(to_wire(result_answer(8, json::array({1, 2}))), "{\"id\":8,\"jsonrpc\":\"2.0\",\"result\":[1,2]}");
}

}  // namespace
}  // namespace lsp
