// An error as a person is shown it, and as it crosses into JSON: composed here once for
// the command line's forms, the editor server and the playground.
#include <cstddef>
#include <string>

#include "base/json_writer.h"
#include "base/utf8.h"
#include "language/errors.h"
#include "zq1c.h"

namespace zq1c {

namespace {

const char* kind_name(ErrorKind kind) {
    switch (kind) {
    case ErrorKind::kNone: return "none";
    case ErrorKind::kCompile: return "compile";
    case ErrorKind::kText: return "text";
    case ErrorKind::kUsage: return "usage";
    case ErrorKind::kStopped: return "stopped";
    }
    return "none";
}

// Columns (1-based, bytes of `line`) as UTF-16 columns of the line as JSON writes it.
int utf16_column(const std::string& line, int column) {
    if (column <= 0) return 0;
    return static_cast<int>(utf16_units_before(line, static_cast<std::size_t>(column - 1))) + 1;
}

void write_columns(JsonWriter& json, const std::string& line, int column, int end_column) {
    json.key("column").number(column).key("end_column").number(end_column);
    json.key("utf16_column").number(utf16_column(line, column));
    json.key("utf16_end_column").number(utf16_column(line, end_column));
}

void write_report(JsonWriter& json, const CompileError& error) {
    json.key("report");
    if (!error.has_line) {
        json.null();
        return;
    }
    json.begin_object();
    json.key("file").text(error.file_name).key("line").number(error.line).key("text").text(error.line_text);
    json.end_object();
}

void write_trap(JsonWriter& json, const CompileError& error) {
    json.key("trap");
    if (error.trap.column == 0) {
        json.null();
        return;
    }
    json.begin_object();
    write_columns(json, error.place.source_line, error.trap.column, error.trap.end_column);
    json.end_object();
}

void write_notes(JsonWriter& json, const CompileError& error) {
    json.key("notes").begin_array();
    for (const ErrorNote& note : error.notes) {
        const SourcePlace& place = note.place;
        json.begin_object();
        json.key("kind").text(note.kind == ErrorNote::Kind::kIncludedFrom ? "included_from" : "note");
        json.key("text").text(note.text);
        json.key("file").text(place.file).key("file_index").number(place.file_index);
        json.key("line").number(place.line);
        write_columns(json, place.source_line, place.column, place.end_column);
        json.key("source_line").text(place.source_line);
        json.end_object();
    }
    json.end_array();
}

void write_error(JsonWriter& json, const CompileError& error) {
    if (error.kind == ErrorKind::kNone) {
        json.null();
        return;
    }
    const ErrorEntry* entry = error.kind == ErrorKind::kCompile && error.number >= 0
                                  ? find_error(static_cast<unsigned>(error.number))
                                  : nullptr;
    const SourcePlace& place = error.place;
    json.begin_object();
    json.key("kind").text(kind_name(error.kind));
    json.key("number").number(error.number);
    json.key("error_name").text(entry ? entry->name : "");
    json.key("message").text(error.message);
    json.key("text").text(error_headline(error));
    json.key("expr_error").number(error.expr_error);
    json.key("expr_reason").text(error.expr_reason);
    json.key("name").text(error.name);
    json.key("budget");
    if (error.budget == Budget::kMacroExpansions)
        json.text("macro-expansions");
    else
        json.null();
    json.key("file").text(place.file).key("file_index").number(place.file_index);
    json.key("line").number(place.line);
    write_columns(json, place.source_line, place.column, place.end_column);
    json.key("source_line").text(place.source_line);
    write_trap(json, error);
    json.key("hint").text(error.hint);
    write_notes(json, error);
    write_report(json, error);
    json.end_object();
}

}  // namespace

std::string error_detail(const CompileError& error) {
    std::string text = error.message;
    if (!error.expr_reason.empty()) text += " (" + error.expr_reason + ")";
    if (error.kind == ErrorKind::kCompile && error.number == kErrUnknownLabel)
        text += " (Label " + error.name + " ?)";
    if (error.budget == Budget::kMacroExpansions) text += " (the budget of macro expansions is spent)";
    return text;
}

std::string error_headline(const CompileError& error) {
    switch (error.kind) {
    case ErrorKind::kNone: return {};
    case ErrorKind::kText: return "TextError " + std::to_string(error.number) + ": " + error.message;
    case ErrorKind::kUsage:
    case ErrorKind::kStopped: return error.message;
    case ErrorKind::kCompile: break;
    }
    return "ERROR " + std::to_string(error.number) + ": " + error_detail(error);
}

std::string error_json(const CompileError& error) {
    JsonWriter json;
    write_error(json, error);
    return json.str();
}

std::string error_document(const Result& result) {
    JsonWriter json;
    json.begin_object().key("status").number(result.status).key("error");
    write_error(json, result.error);
    json.end_object();
    return json.str();
}

}  // namespace zq1c
