// The JSON documents, built with nlohmann-json.
#include "inspect/json_printer.h"

#include <nlohmann/json.hpp>

#include "inspect/hex_text.h"
#include "inspect/json_stream.h"
#include "inspect/picture.h"
#include "inspect/source_printer.h"
#include "inspect/text_printer.h"

using namespace zq1c;

namespace inspect {
namespace {

using nlohmann::json;

// Texts from the file may hold any byte; the document stays valid UTF-8.
std::string dump(const json& document) {
    // With the replace handler a byte that is not valid UTF-8 becomes U+FFFD, where the default
    // handler would throw. The false leaves other non-ASCII characters unescaped.
    return document.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

void write_document(OutputSink& sink, const json& document) {
    JsonStream out(sink);
    out.value(document);
    out.finish();
}

json header_json(const Header& h) {
    json mounted = json::object();
    // The part value is used directly as an index, so it must lie within kPartNames.
    for (int side = 0; side < kSideCount; ++side) mounted[kSideNames[side]] = kPartNames[h.parts[side]];
    // The picture is a mere yes or no here; write_json_report puts its rows in a member of their
    // own.
    return {{"robot_name", h.robot_name},       {"author", h.author_name},
            {"variables", h.variable_count},    {"code_size", h.code_length},
            {"color", color_text(h.color)},     {"mounted", mounted},
            {"picture", !h.picture.empty()}};
}

json checks_json(const RobotFile& file) {
    // Starting from array() makes an empty list print as [] and not as null.
    json checks = json::array();
    for (const Check& check : file.checks)
        checks.push_back({{"check", check.what}, {"ok", check.ok}, {"detail", check.detail}});
    return checks;
}

// The debug section goes out entry by entry: its blocks may be as long as the file.
void write_debug(JsonStream& out, const DebugSection& debug) {
    // The keys are written by hand in alphabetical order, the order in which a json object would
    // give them.
    out.begin_object();
    out.key("files");
    out.value(debug.files);
    out.key("lines");
    out.begin_array();
    for (const DebugLine& l : debug.lines)
        out.number_object({{"address", l.address}, {"file", l.file}, {"line", l.line}});
    out.end_array();
    out.key("names");
    out.begin_array();
    for (const DebugName& n : debug.names)
        out.value({{"address", n.address}, {"name", std::string(n.name)}, {"size", n.size}});
    out.end_array();
    out.end_object();
}

std::string kind_name(StatementKind kind) {
    switch (kind) {
    case StatementKind::kCommand: return "command";
    case StatementKind::kDefine: return "array";
    case StatementKind::kDefineInitialised: return "initialised array";
    case StatementKind::kCopy: return "copy";
    case StatementKind::kExpression: return "expression";
    }
    // Reached when the value is none of the enumerators above.
    return "";
}

json statement_json(const StatementView& view) {
    const Statement& s = view.statement;
    std::string bytes;
    // The separator is chosen while the string is still empty for the first byte, so three bytes
    // get two spaces between them and none in front.
    for (std::uint8_t b : s.raw) bytes += (bytes.empty() ? "" : " ") + hex2(b);
    json item = {{"address", s.address}, {"length", s.length}, {"bytes", bytes},
                 {"kind", kind_name(s.kind)}, {"text", view.text.text},
                 {"exact", view.text.notes.empty()}};
    // Notes, label and source are left out when there are none, so a reader tests for the key and
    // not for null.
    if (!view.text.notes.empty()) item["notes"] = view.text.notes;
    if (view.label) item["label"] = *view.label;
    if (view.source) item["source"] = {{"file", view.source->file}, {"line", view.source->line},
                                       {"position", position_text(*view.source)}};
    // inspect_robot_file sets the text just for views that have a position, so the "source" object
    // already exists here and gains one more member.
    if (!view.source_text.empty()) item["source"]["text"] = std::string(view.source_text);
    return item;
}

// null when no sources were found; else whether they were taken, the files read and,
// when they were not taken, why.
json sources_json(const Inspection& inspection) {
    if (!inspection.sources) return nullptr;
    const SourceReading& sources = *inspection.sources;
    json item = {{"matched", sources.matched}, {"files", sources.paths}};
    if (!sources.matched) item["note"] = sources.note;
    return item;
}

// Reads the refusal without a test, so both callers check it first.
json refused_json(const Inspection& inspection, const std::string& file_name) {
    return {{"file", file_name}, {"format_version", kJsonFormatVersion},
            {"error", {{"offset", inspection.refusal->offset},
                       {"message", inspection.refusal->message},
                       {"text", problem_text(*inspection.refusal)}}}};
}

}  // namespace

// The refusal is handled first because names is empty after one, and the lines below use it
// unchecked.
void write_json_report(const Inspection& inspection, const std::string& file_name, OutputSink& sink) {
    if (inspection.refusal) return write_document(sink, refused_json(inspection, file_name));
    const RobotFile& file = inspection.file;
    json document = {{"file", file_name}, {"file_size", file.file_size},
                     {"format_version", kJsonFormatVersion},
                     {"header", header_json(file.header)}, {"checks", checks_json(file)}};
    document["checksum_ok"] = file.checksum_ok();
    // Without a picture the key is missing altogether, and the header's "picture" is false.
    if (!file.header.picture.empty()) {
        document["picture"] = {{"reading", kPictureReading}, {"rows", picture_rows(file.header.picture)}};
    }
    document["debug"] = nullptr;  // holds its place among the members; written below
    document["sources"] = sources_json(inspection);
    json arrays = json::array();
    for (const ArrayInfo& a : inspection.names->arrays())
        arrays.push_back({{"name", a.name}, {"address", a.address}, {"size", a.size}});
    document["arrays"] = arrays;
    json labels = json::array();
    for (const auto& [address, name] : inspection.names->labels())
        labels.push_back({{"name", name}, {"address", address}});
    document["labels"] = labels;
    json statements = json::array();
    for (const StatementView& view : inspection.statements) statements.push_back(statement_json(view));
    document["statements"] = statements;
    document["source"] = source_program(inspection).text;
    JsonStream out(sink);
    out.begin_object();
    // A json object keeps its keys sorted, so members come out by name and not in the order they
    // were set: arrays, checks, checksum_ok, debug, file and so on.
    for (const auto& [name, member] : document.items()) {
        out.key(name);
        // When the file has no debug section, the null set above is written like the other
        // members.
        if (name == "debug" && file.debug)
            write_debug(out, *file.debug);
        else
            out.value(member);
    }
    out.end_object();
    out.finish();
}

// Collects the whole report in memory; write_json_report can send it to another sink piece by
// piece.
std::string json_report(const Inspection& inspection, const std::string& file_name) {
    StringSink sink;
    write_json_report(inspection, file_name, sink);
    // A member of a local variable is not moved by a plain return, so the move saves a copy of the
    // whole text.
    return std::move(sink.text);
}

// Answers for one address with a small document, built whole and dumped at once. It shares the
// refusal and statement forms with the full report.
std::string json_at(const Inspection& inspection, const std::string& file_name,
                    std::uint16_t address) {
    if (inspection.refusal) return dump(refused_json(inspection, file_name));
    json document = {{"file", file_name}, {"format_version", kJsonFormatVersion}, {"address", address}};
    // An address outside the code yields an "error" with just a message, while a refused file's
    // error also has an offset and a text.
    if (const StatementView* view = statement_at(inspection, address))
        document["statement"] = statement_json(*view);
    else
        document["error"] = {{"message", "the address " + hex4(address) + " lies outside the code (" +
                                             counted(inspection.file.header.code_length, "byte") + ")"}};
    return dump(document);
}

}  // namespace inspect
