// The gnu and JSON forms of a compile's error.
#include "cli/error_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <nlohmann/json.hpp>

namespace zq1c::cli {

namespace {

// The message as the report's ERROR line says it, with what the report prints beside it:
// the expression's reason, the name never defined.
std::string full_message(const CompileError& error) {
    std::string text = error.message;
    if (!error.expr_reason.empty()) text += " (" + error.expr_reason + ")";
    if (error.number == 17 && error.kind == ErrorKind::kCompile) text += " (Label " + error.name + " ?)";
    return text;
}

// Blanks under the line up to the span (a tab stays a tab, so that the marks stand
// under their characters), then ^ and ~ to the span's end.
std::string caret_line(const SourcePlace& place) {
    std::string line;
    std::size_t start = static_cast<std::size_t>(place.column - 1);
    for (std::size_t i = 0; i < start; ++i)
        line += i < place.source_line.size() && place.source_line[i] == '\t' ? '\t' : ' ';
    line += '^';
    for (int column = place.column + 1; column < place.end_column; ++column) line += '~';
    return line;
}

// FILE:LINE:COL: or FILE: for a place in no line; "" for no file.
std::string place_prefix(const SourcePlace& place) {
    if (place.file.empty()) return "";
    std::string out = place.file + ":";
    if (place.line > 0) out += std::to_string(place.line) + ":" + std::to_string(place.column) + ":";
    return out + " ";
}

// The source line and the caret line under the place's span.
std::string echoed_line(const SourcePlace& place) {
    if (place.line <= 0) return "";
    return place.source_line + "\n" + caret_line(place) + "\n";
}

// Why the source could not be read, as the system says it; the error's own words when
// the file can be read after all.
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

std::string gnu_error(const Result& result) {
    const CompileError& error = result.error;
    if (error.kind == ErrorKind::kNone) return {};
    const SourcePlace& place = error.place;
    std::string out;
    for (const ErrorNote& note : error.notes)
        if (note.kind == ErrorNote::Kind::kIncludedFrom)
            out += "In file included from " + note.place.file + ":" + std::to_string(note.place.line) + ":\n";
    out += place_prefix(place);
    if (error.kind == ErrorKind::kText) {
        std::string failure = error.number == 3 && place.line == 0 ? open_failure(place.file) : "";
        if (!failure.empty()) return out + "error: " + failure + "\n";
        return out + "error: TextError " + std::to_string(error.number) + ": " + error.message + "\n";
    }
    out += "error " + std::to_string(error.number) + ": " + full_message(error) + "\n";
    out += echoed_line(place);
    if (!error.hint.empty()) out += "hint: " + error.hint + "\n";
    for (const ErrorNote& note : error.notes) {
        if (note.kind != ErrorNote::Kind::kNote) continue;
        out += place_prefix(note.place) + "note: " + note.text + "\n" + echoed_line(note.place);
    }
    out += "note: see \"zq1 explain " + std::to_string(error.number) + "\"\n";
    return out;
}

namespace {

nlohmann::json notes_json(const std::vector<ErrorNote>& notes) {
    nlohmann::json out = nlohmann::json::array();
    for (const ErrorNote& note : notes)
        out.push_back({{"kind", note.kind == ErrorNote::Kind::kIncludedFrom ? "included_from" : "note"},
                       {"file", note.place.file},
                       {"line", note.place.line},
                       {"column", note.place.column},
                       {"end_column", note.place.end_column},
                       {"source_line", note.place.source_line},
                       {"text", note.text}});
    return out;
}

}  // namespace

std::string json_result(const Result& result) {
    using nlohmann::json;
    const CompileError& error = result.error;
    json document{{"status", result.status}, {"error", nullptr}};
    if (error.kind != ErrorKind::kNone) {
        const SourcePlace& place = error.place;
        json report{{"file", error.file_name}, {"line", error.line}, {"text", error.line_text}};
        document["error"] = json{
            {"kind", error.kind == ErrorKind::kText ? "text" : "compile"},
            {"number", error.number},
            {"message", error.message},
            {"expr_error", error.expr_error},
            {"expr_reason", error.expr_reason},
            {"name", error.name},
            {"file", place.file},
            {"file_index", place.file_index},
            {"line", place.line},
            {"column", place.column},
            {"end_column", place.end_column},
            {"source_line", place.source_line},
            {"hint", error.hint},
            {"notes", notes_json(error.notes)},
            {"report", error.has_line ? report : json(nullptr)},
        };
    }
    // Source lines may hold any bytes; those that are no UTF-8 are replaced.
    return document.dump(-1, ' ', false, json::error_handler_t::replace) + "\n";
}

}  // namespace zq1c::cli
