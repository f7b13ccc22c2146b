// The JSON documents, built with nlohmann-json.
#include "inspect/json_printer.h"

#include <nlohmann/json.hpp>

#include "inspect/hex_text.h"
#include "inspect/picture.h"
#include "inspect/source_printer.h"
#include "inspect/text_printer.h"

using namespace zq1c;

namespace inspect {
namespace {

using nlohmann::json;

// Texts from the file may hold any byte; the document stays valid UTF-8.
std::string dump(const json& document) {
    // The default error handler would throw on a byte sequence that is not UTF-8; replace writes
    // U+FFFD in its place. Valid non-ASCII text is written as it is, since the third argument
    // turns escaping off.
    return document.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

json header_json(const Header& h) {
    json mounted = json::object();
    for (int side = 0; side < kSideCount; ++side) mounted[kSideNames[side]] = kPartNames[h.parts[side]];
    // A braced list whose elements are all pairs led by a string becomes a JSON object. The
    // picture is only a flag here; json_report adds its rows.
    return {{"robot_name", h.robot_name},       {"author", h.author_name},
            {"variables", h.variable_count},    {"code_size", h.code_length},
            {"color", color_text(h.color)},     {"mounted", mounted},
            {"picture", !h.picture.empty()}};
}

json checks_json(const RobotFile& file) {
    // Starting from an array keeps an empty list as [] in the output, where a default json value
    // would print null.
    json checks = json::array();
    for (const Check& check : file.checks)
        checks.push_back({{"check", check.what}, {"ok", check.ok}, {"detail", check.detail}});
    return checks;
}

json debug_json(const DebugSection& debug) {
    json names = json::array();
    for (const DebugName& n : debug.names)
        names.push_back({{"name", n.name}, {"address", n.address}, {"size", n.size}});
    json lines = json::array();
    for (const DebugLine& l : debug.lines)
        lines.push_back({{"file", l.file}, {"line", l.line}, {"address", l.address}});
    return {{"files", debug.files}, {"names", names}, {"lines", lines}};
}

std::string kind_name(StatementKind kind) {
    switch (kind) {
    case StatementKind::kCommand: return "command";
    case StatementKind::kDefine: return "array";
    case StatementKind::kDefineInitialised: return "initialised array";
    case StatementKind::kCopy: return "copy";
    case StatementKind::kExpression: return "expression";
    }
    // Reached only by a value outside the enumerators above.
    return "";
}

json statement_json(const StatementView& view) {
    const Statement& s = view.statement;
    std::string bytes;
    // The space goes in front of each byte but the first, so the text has none at either end.
    for (std::uint8_t b : s.raw) bytes += (bytes.empty() ? "" : " ") + hex2(b);
    // A statement is exact when its text carries no notes, so the notes member appears just when
    // exact is false.
    json item = {{"address", s.address}, {"length", s.length}, {"bytes", bytes},
                 {"kind", kind_name(s.kind)}, {"text", view.text.text},
                 {"exact", view.text.notes.empty()}};
    if (!view.text.notes.empty()) item["notes"] = view.text.notes;
    // An absent label or source position leaves its member out instead of writing null.
    if (view.label) item["label"] = *view.label;
    if (view.source) item["source"] = {{"file", view.source->file}, {"line", view.source->line},
                                       {"position", position_text(*view.source)}};
    return item;
}

json refused_json(const Inspection& inspection, const std::string& file_name) {
    // Dereferences the refusal, so callers check that it is set first.
    return {{"file", file_name},
            {"error", {{"offset", inspection.refusal->offset},
                       {"message", inspection.refusal->message},
                       {"text", problem_text(*inspection.refusal)}}}};
}

}  // namespace

std::string json_report(const Inspection& inspection, const std::string& file_name) {
    // Must come before the rest: a refused inspection has no name book, and names is dereferenced
    // below.
    if (inspection.refusal) return dump(refused_json(inspection, file_name));
    const RobotFile& file = inspection.file;
    json document = {{"file", file_name}, {"file_size", file.file_size},
                     {"header", header_json(file.header)}, {"checks", checks_json(file)}};
    // A wrong checksum does not cut the document short; it shows here and through
    // Inspection::failed().
    document["checksum_ok"] = file.checksum_ok();
    if (!file.header.picture.empty()) {
        document["picture"] = {{"reading", kPictureReading}, {"rows", picture_rows(file.header.picture)}};
    }
    // The member is present even without a debug section, as null, unlike picture, which is left
    // out.
    document["debug"] = file.debug ? debug_json(*file.debug) : json(nullptr);
    json arrays = json::array();
    for (const ArrayInfo& a : inspection.names->arrays())
        arrays.push_back({{"name", a.name}, {"address", a.address}, {"size", a.size}});
    document["arrays"] = arrays;
    json labels = json::array();
    // A jump to the end of the code has a label here that no statement carries: with 10 bytes of
    // code, GOTO 10 labels address 10.
    for (const auto& [address, name] : inspection.names->labels())
        labels.push_back({{"name", name}, {"address", address}});
    document["labels"] = labels;
    json statements = json::array();
    for (const StatementView& view : inspection.statements) statements.push_back(statement_json(view));
    document["statements"] = statements;
    document["source"] = source_program(inspection).text;
    return dump(document);
}

std::string json_at(const Inspection& inspection, const std::string& file_name,
                    std::uint16_t address) {
    if (inspection.refusal) return dump(refused_json(inspection, file_name));
    json document = {{"file", file_name}, {"address", address}};
    // The address may fall inside a statement: one at 4 with length 3 answers for 4 to 6. The
    // outer address stays the one asked for, while the statement's own is its start.
    if (const StatementView* view = statement_at(inspection, address))
        document["statement"] = statement_json(*view);
    else
        document["error"] = {{"message", "the address " + hex4(address) + " lies outside the code (" +
                                             counted(inspection.file.header.code_length, "byte") + ")"}};
    return dump(document);
}

}  // namespace inspect
