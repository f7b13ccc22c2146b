// The reading rules of text files as tables of content and the lines it gives, shared
// by the tests of the stores that read files: the whole-file rule of the line store,
// and the piece-by-piece rule of included files.
#pragma once

#include <string>
#include <vector>

using namespace zq1c;

struct LineRuleCase {
    const char* what;
    std::string content;
    std::vector<std::string> lines;
};

inline std::string pattern(std::size_t length, char from) {
    std::string text;
    for (std::size_t i = 0; i < length; ++i) text += static_cast<char>(from + i % 26);
    return text;
}

inline std::vector<LineRuleCase> load_rule_cases() {
    const std::string full = pattern(1023, 'a');
    const std::string long_line = pattern(2 * 1023 + 454, 'a');
    return {
        {"empty file", "", {""}},
        {"line feed alone", "\n", {"", ""}},
        {"trailing line feed", "A\nB\n", {"A", "B", ""}},
        {"no trailing line feed", "A\nB", {"A", "B"}},
        {"CR LF ends lines", "A\r\nB\r\n", {"A", "B", ""}},
        {"cut at the last CR", "abc\rdef\n", {"abc", ""}},
        {"earlier CRs stay", "a\rb\rc", {"a\rb"}},
        {"full line then LF", full + "\n", {full, ""}},
        {"full line then CR LF", full + "\r\n", {full, ""}},
        {"full line at the end", full, {full}},
        {"full line and a CR at the end", full + "\r", {full, ""}},
        {"full line with a lone CR behind", full + "\rZ\n", {full, "", ""}},
        {"1022 and CR LF", pattern(1022, 'a') + "\r\nx", {pattern(1022, 'a'), "x"}},
        {"1024 characters", pattern(1024, 'a') + "\n", {full, pattern(1024, 'a').substr(1023), ""}},
        {"twice 1023 plus 454", long_line,
         {long_line.substr(0, 1023), long_line.substr(1023, 1023), long_line.substr(2046)}},
        {"a full piece cut at a CR", "a\r" + pattern(1021, 'b') + "xyz", {"a", "xyz"}},
        {"a full piece cut at a NUL", std::string("a\0", 2) + pattern(1021, 'b') + "xyz",
         {"a", "xyz"}},
        {"NUL ends the text", std::string("ab\0cd\nef", 8), {"ab", "ef"}},
        {"binary bytes", "\x80\xff\x01\x1a\n", {"\x80\xff\x01\x1a", ""}},
    };
}

// Included files are read as a C stream reads text into a 1024-byte buffer: a line feed
// that does not fit the piece comes alone as the next one, and the end of the file adds
// no line.
inline std::vector<LineRuleCase> include_rule_cases() {
    const std::string full = pattern(1023, 'a');
    const std::string long_line = pattern(2 * 1023 + 454, 'a');
    return {
        {"empty file", "", {}},
        {"line feed alone", "\n", {""}},
        {"trailing line feed", "A\nB\n", {"A", "B"}},
        {"no trailing line feed", "A\nB", {"A", "B"}},
        {"CR LF ends lines", "A\r\nB\r\n", {"A", "B"}},
        {"cut at the last CR", "abc\rdef\n", {"abc"}},
        {"earlier CRs stay", "a\rb\rc", {"a\rb"}},
        {"1022 and a line feed", pattern(1022, 'a') + "\nx", {pattern(1022, 'a'), "x"}},
        {"full line then LF", full + "\n", {full, ""}},
        {"full line then CR LF", full + "\r\n", {full, ""}},
        {"full line at the end", full, {full}},
        {"twice 1023 plus 454", long_line + "\n",
         {long_line.substr(0, 1023), long_line.substr(1023, 1023), long_line.substr(2046)}},
        {"a full piece cut at a CR", "a\r" + pattern(1021, 'b') + "xyz", {"a", "xyz"}},
        {"NUL ends the text", std::string("ab\0cd\nef", 8), {"ab", "ef"}},
    };
}
