// The gnu and JSON forms of a compile's error: the gnu form with its notes, as gcc
// writes them, and the pointer to the error's explanation.
#include "cli/error_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>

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

// FILE:LINE:COL: or FILE: for a place in no line; "" for no file.
std::string place_prefix(const SourcePlace& place) {
    if (place.file.empty()) return "";
    std::string out = place.file + ":";
    if (place.line > 0) out += std::to_string(place.line) + ":" + std::to_string(place.column) + ":";
    return out + " ";
}

// The source line behind its gutter and the caret line under the place's span.
std::string echoed_line(const SourcePlace& place);

// Why the source could not be read, as the system says it; "" when it can be read
// after all.
std::string open_failure(const std::string& name) {
    int fd = ::open(name.c_str(), O_RDONLY);
    int reason = errno;
    if (fd >= 0) {
        struct stat info {};
        bool folder = ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode);
        ::close(fd);
        if (!folder) return "";
        reason = EISDIR;
    }
    return "cannot open \"" + name + "\": " + std::strerror(reason);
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

namespace {

std::string echoed_line(const SourcePlace& place) {
    if (place.line <= 0) return "";
    return gutter(place.line) + visible_text(place.source_line) + "\n" + blank_gutter(place.line) +
           caret_line(place) + "\n";
}

}  // namespace

std::string gnu_error(const Result& result) {
    const CompileError& error = result.error;
    if (error.kind == ErrorKind::kNone) return {};
    const SourcePlace& place = error.place;
    // The include lines first, as gcc shows them.
    std::string out;
    for (const ErrorNote& note : error.notes)
        if (note.kind == ErrorNote::Kind::kIncludedFrom)
            out += visible_text("In file included from " + note.place.file + ":" +
                                std::to_string(note.place.line) + ":") + "\n";
    std::string record = place.file + ":";
    if (place.line > 0) record += std::to_string(place.line) + ":" + std::to_string(place.column) + ":";
    if (error.kind == ErrorKind::kText && error.number == 3 && place.line == 0) {
        std::string failure = open_failure(place.file);
        if (!failure.empty()) return out + visible_text(record + " error: " + failure) + "\n";
    }
    if (error.kind != ErrorKind::kCompile) return out + visible_text(record + " error: " + error_headline(error)) + "\n";
    record += " error " + std::to_string(error.number) + ": " + error_detail(error);
    out += visible_text(record) + "\n" + echoed_line(place);
    if (!error.hint.empty()) out += visible_text("hint: " + error.hint) + "\n";
    for (const ErrorNote& note : error.notes) {
        if (note.kind != ErrorNote::Kind::kNote) continue;
        out += visible_text(place_prefix(note.place) + "note: " + note.text) + "\n" + echoed_line(note.place);
    }
    return out + "note: see \"zq1 explain " + std::to_string(error.number) + "\"\n";
}

std::string json_result(const Result& result) { return error_document(result) + "\n"; }

}  // namespace zq1c::cli
