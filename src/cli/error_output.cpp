// The gnu and JSON forms of a compile's error.
#include "cli/error_output.h"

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

}  // namespace

std::string gnu_error(const Result& result) {
    const CompileError& error = result.error;
    if (error.kind == ErrorKind::kNone) return {};
    const SourcePlace& place = error.place;
    std::string out = place.file + ":";
    if (place.line > 0) out += std::to_string(place.line) + ":" + std::to_string(place.column) + ":";
    if (error.kind == ErrorKind::kText) {
        out += " error: TextError " + std::to_string(error.number) + ": " + error.message + "\n";
        return out;
    }
    out += " error " + std::to_string(error.number) + ": " + full_message(error) + "\n";
    if (place.line > 0) out += place.source_line + "\n" + caret_line(place) + "\n";
    if (!error.hint.empty()) out += "hint: " + error.hint + "\n";
    return out;
}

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
            {"report", error.has_line ? report : json(nullptr)},
        };
    }
    // Source lines may hold any bytes; those that are no UTF-8 are replaced.
    return document.dump(-1, ' ', false, json::error_handler_t::replace) + "\n";
}

}  // namespace zq1c::cli
