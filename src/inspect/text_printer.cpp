// The text report, section by section.
#include "inspect/text_printer.h"

#include "inspect/hex_text.h"
#include "inspect/picture.h"

using namespace zq1c;

namespace inspect {
namespace {

// Lays out an inspected robot file as plain text. The header, sources, checks, picture and code
// sections are each built as a string, joined and written to the sink in one piece; the names
// follow entry by entry, as they can be many. Sections with nothing to show return an empty
// string, title included. The code section and the answer for a single address share
// statement_lines, so a statement looks the same in both.
constexpr std::size_t kBytesPerLine = 8;
constexpr std::size_t kBytesColumn = kBytesPerLine * 3 - 1;  // "XX XX ... XX"
// The terms follow the layout in statement_lines: indent, address, gap, bytes, gap, and 34
// characters for the source form, 2 + 4 + 2 + 23 + 2 + 34 = 67 in all. Change the two together, or
// the source positions no longer line up.
constexpr std::size_t kSourceColumn = 2 + 4 + 2 + kBytesColumn + 2 + 34;

// Text that already fills the width comes back whole, never cut, so a long name pushes the rest of
// its line to the right.
std::string padded(std::string text, std::size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

std::string field(const char* name, const std::string& value) {
    return "  " + padded(name, 13) + value + "\n";
}

std::string debug_text(const RobotFile& file) {
    if (!file.debug) return "none";
    const DebugSection& debug = *file.debug;
    return counted(debug.files.size(), "file") + ", " + counted(debug.names.size(), "name") + ", " +
           counted(debug.lines.size(), "line");
}

std::string header_section(const RobotFile& file) {
    std::string out = "HEADER\n";
    for (const HeaderField& entry : header_fields(file)) out += field(entry.name.c_str(), entry.value);
    return out;
}

// Shown only when sources were found beside the file (or in the folder named).
std::string sources_field(const Inspection& inspection) {
    if (!inspection.sources) return "";
    const SourceReading& sources = *inspection.sources;
    // Sources that did not match are still reported with their note, so that nobody takes the
    // names in the report for names from those sources.
    if (!sources.matched) return field("sources", printable(sources.note) + "; the names are the file's own");
    std::string paths;
    for (const std::string& path : sources.paths) paths += (paths.empty() ? "" : ", ") + printable(path);
    return field("sources", paths + ": compiled again to this file's bytes");
}

std::string checks_section(const RobotFile& file) {
    std::string out = "\nCHECKS\n";
    for (const Check& check : file.checks)
        out += "  " + padded(check.ok ? "ok" : "FAILED", 8) + check.what + ": " + check.detail + "\n";
    return out;
}

std::string picture_section(const Header& header) {
    if (header.picture.empty()) return "";
    std::string out = std::string("\nPICTURE  ") + kPictureReading + "\n";
    for (const std::string& row : picture_rows(header.picture)) out += "  " + row + "\n";
    return out;
}

std::string code_section(const Inspection& inspection) {
    std::string out =
        "\nCODE  " + counted(inspection.file.header.code_length, "byte") + "\nSTART:\n";
    for (const StatementView& view : inspection.statements) {
        // The heading above has already written START:, so a jump to the first statement must not
        // print that label a second time.
        if (view.label && *view.label != "START") out += *view.label + ":\n";
        out += statement_lines(view);
    }
    if (inspection.end_label && *inspection.end_label != "START")
        out += *inspection.end_label + ":\n";
    return out;
}

// The debug section's names may be as many as the file holds: each goes out on its own.
void write_names_section(const Inspection& inspection, OutputSink& out) {
    const RobotFile& file = inspection.file;
    if (file.debug) {
        out.write("\nNAMES  from the debug section\n");
        for (const DebugName& name : file.debug->names)
            out.write("  " + padded(printable(name.name), 12) + hex4(name.address) + "  " +
                      std::to_string(name.size) + (name.size == 1 ? " word\n" : " words\n"));
        out.write("\nFILES  from the debug section\n");
        for (std::size_t i = 0; i < file.debug->files.size(); ++i)
            out.write("  " + padded(std::to_string(i), 4) + printable(file.debug->files[i]) + "\n");
    }
    // Read without a test, so the inspection must carry a name book. The arrays come from it and
    // are listed even when the file has no debug section.
    const NameBook& names = *inspection.names;
    if (!names.arrays().empty()) {
        out.write(names.from_source() ? "\nARRAYS  named as the source names them\n"
                                      : "\nARRAYS  named after their address\n");
        for (const ArrayInfo& array : names.arrays())
            out.write("  " + padded(array.name, 12) + hex4(array.address) + "  " +
                      std::to_string(array.size) + (array.size == 1 ? " word\n" : " words\n"));
    }
}

}  // namespace

// view.source must be set; both callers test it first.
std::string position_with_text(const StatementView& view) {
    std::string text = position_text(*view.source);
    if (!view.source_text.empty()) text += ": " + printable(view.source_text);
    return text;
}

std::vector<HeaderField> header_fields(const RobotFile& file) {
    const Header& header = file.header;
    std::vector<HeaderField> fields = {
        {"robot name", printable(header.robot_name)},
        {"author", printable(header.author_name)},
        {"variables", std::to_string(header.variable_count)},
        {"code size", counted(header.code_length, "byte")},
        {"colour", color_text(header.color)},
    };
    // The stored part number is used directly as an index into kPartNames, so it must lie within
    // that table.
    for (int side = 0; side < kSideCount; ++side) fields.push_back({kSideNames[side], kPartNames[header.parts[side]]});
    fields.push_back({"picture", header.picture.empty() ? "none" : "32 bytes"});
    fields.push_back({"debug", debug_text(file)});
    return fields;
}

std::string color_text(const std::uint8_t color[3]) {
    return "#" + hex2(color[0]) + hex2(color[1]) + hex2(color[2]);
}

// A statement of 20 bytes takes three lines, with 8, 8 and 4 bytes. Only the first carries the
// address, the source form and the position.
std::string statement_lines(const StatementView& view) {
    const Statement& s = view.statement;
    auto bytes_from = [&s](std::size_t first) {
        std::string bytes;
        for (std::size_t i = first; i < s.raw.size() && i < first + kBytesPerLine; ++i)
            bytes += (bytes.empty() ? "" : " ") + hex2(s.raw[i]);
        return bytes;
    };
    std::string line =
        "  " + hex4(s.address) + "  " + padded(bytes_from(0), kBytesColumn) + "  " + printable(view.text.text);
    // Padded only when a position follows, so that other lines do not end in a run of blanks.
    if (view.source) line = padded(line, kSourceColumn) + "  " + position_with_text(view);
    std::string out = line + "\n";
    // Starts at the ninth byte, so a statement of exactly 8 bytes gets no second line. The eight
    // blanks stand for indent, address and gap and keep the bytes in their column.
    for (std::size_t first = kBytesPerLine; first < s.raw.size(); first += kBytesPerLine)
        out += "        " + bytes_from(first) + "\n";
    return out;
}

void write_text_report(const Inspection& inspection, const std::string& file_name, OutputSink& sink) {
    const RobotFile& file = inspection.file;
    std::string out;
    // A wrong checksum does not stop the report; the warning goes first, so that the rest is read
    // with it in mind.
    if (!file.checksum_ok())
        out += "WARNING: the checksum does not match (computed " + hex4(file.computed_checksum) +
               ", stored " + hex4(file.stored_checksum) +
               "): the file has been changed or damaged since it was compiled.\n\n";
    out += "ROBOT FILE  " + file_name + ", " + counted(file.file_size, "byte") + "\n\n";
    out += header_section(file);
    out += sources_field(inspection);
    out += checks_section(file);
    out += picture_section(file.header);
    out += code_section(inspection);
    // This must go out before write_names_section, which writes to the sink directly; otherwise
    // the names would come ahead of the header.
    sink.write(out);
    write_names_section(inspection, sink);
}

std::string text_report(const Inspection& inspection, const std::string& file_name) {
    StringSink sink;
    write_text_report(inspection, file_name, sink);
    // The move is spelled out because a member of a local object is otherwise copied on return.
    return std::move(sink.text);
}

std::optional<std::string> text_at(const Inspection& inspection, std::uint16_t address) {
    const StatementView* view = statement_at(inspection, address);
    if (!view) return std::nullopt;
    // Without a source line the answer tells two cases apart: a debug section that has no line for
    // this statement, and a file with no debug section at all.
    std::string where = view->source ? position_with_text(*view)
                        : inspection.file.debug
                            ? "no source line"
                            : "no source line: the file has no debug section (compile with -d)";
    // The position already stands on the line above, so it is taken off a copy to keep
    // statement_lines from repeating it; the inspection itself stays unchanged.
    StatementView bare = *view;
    bare.source.reset();
    bare.source_text = {};
    return where + "\n" + statement_lines(bare);
}

}  // namespace inspect
