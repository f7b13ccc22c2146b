// The gnu and JSON forms of a compile's error.
#include "cli/error_output.h"

#include <cstddef>

#include "base/utf8.h"

namespace zq1c::cli {

namespace {

constexpr char32_t kControlPictures = 0x2400;  // U+2400 SYMBOL FOR NULL, and on
constexpr char32_t kDeletePicture = 0x2421;

// The gutter in front of an echoed line: always a blank first, so that the line never
// starts like a record, and the line number right-aligned.
std::string gutter(int line) {
    std::string number = std::to_string(line);
    return " " + std::string(number.size() < 4 ? 4 - number.size() : 0, ' ') + number + " | ";
}

std::string blank_gutter(int line) { return std::string(gutter(line).size() - 2, ' ') + "| "; }

// Blanks under the line up to the span (a tab stays a tab, so that the marks stand
// under their characters), then ^ and ~ to the span's end: one mark per character.
std::string caret_line(const SourcePlace& place) {
    std::string_view text = place.source_line;
    std::size_t start = static_cast<std::size_t>(place.column - 1);
    std::size_t end = static_cast<std::size_t>(place.end_column - 1);
    std::string line;
    std::size_t at = 0;
    while (at < start && at < text.size()) {
        line += text[at] == '\t' ? '\t' : ' ';
        at += utf8_at(text, at).length;
    }
    line += '^';
    if (at < text.size()) at += utf8_at(text, at).length;
    while (at < end && at < text.size()) {
        line += '~';
        at += utf8_at(text, at).length;
    }
    return line;
}

}  // namespace

std::string visible_text(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        Utf8Char c = utf8_at(text, at);
        if (c.code == '\t' || (c.valid && c.code >= 0x20 && c.code != 0x7F && (c.code < 0x80 || c.code > 0x9F)))
            out.append(text.substr(at, c.length));
        else if (c.code < 0x20)
            append_utf8(out, kControlPictures + c.code);
        else if (c.code == 0x7F)
            append_utf8(out, kDeletePicture);
        else
            append_utf8(out, kReplacementCharacter);
        at += c.length;
    }
    return out;
}

std::string gnu_error(const Result& result) {
    const CompileError& error = result.error;
    if (error.kind == ErrorKind::kNone) return {};
    const SourcePlace& place = error.place;
    std::string record = place.file + ":";
    if (place.line > 0) record += std::to_string(place.line) + ":" + std::to_string(place.column) + ":";
    if (error.kind != ErrorKind::kCompile) return visible_text(record + " error: " + error_headline(error)) + "\n";
    record += " error " + std::to_string(error.number) + ": " + error_detail(error);
    std::string out = visible_text(record) + "\n";
    if (place.line > 0) {
        out += gutter(place.line) + visible_text(place.source_line) + "\n";
        out += blank_gutter(place.line) + caret_line(place) + "\n";
    }
    if (!error.hint.empty()) out += visible_text("hint: " + error.hint) + "\n";
    return out;
}

std::string json_result(const Result& result) { return error_document(result) + "\n"; }

}  // namespace zq1c::cli
