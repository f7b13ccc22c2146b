// The source writer: the header directives, START:, then one statement a line with the
// labels on lines of their own.
#include "inspect/source_printer.h"

#include <algorithm>

#include "base/limits.h"
#include "inspect/allocation_check.h"
#include "inspect/hex_text.h"
#include "inspect/text_printer.h"
#include "language/comment_rule.h"

using namespace zq1c;

namespace inspect {
namespace {

constexpr const char* kNotePrefix = "// zq1c-inspect: not exact: ";
constexpr std::size_t kPictureLineBytes = 16;

class SourceWriter {
public:
    explicit SourceWriter(const Inspection& inspection) : inspection_(inspection) {}

    SourceProgram run() {
        out_.text = "// Written back as source by zq1c-inspect.\n";
        header();
        out_.text += "START:\n";
        code();
        return std::move(out_);
    }

private:
    void notes(const std::vector<std::string>& why, const char* indent) {
        if (why.empty()) return;
        ++out_.inexact;
        for (const std::string& reason : why) {
            std::string note = indent + (kNotePrefix + reason);
            std::replace_if(note.begin(), note.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
            out_.text += note.substr(0, static_cast<std::size_t>(limits::kMaxLine)) + "\n";
        }
    }

    // A line of the written source stays one line, whatever the robot file's texts hold:
    // a line break in it, or a length past a source line (read as two lines), would let
    // the file add a line of its choosing. Line breaks become blanks; a line too long is
    // cut short as a comment. Either is noted in `why`.
    static std::string one_line(std::string line, std::vector<std::string>& why) {
        auto is_break = [](char c) { return c == '\n' || c == '\r'; };
        if (std::any_of(line.begin(), line.end(), is_break)) {
            std::replace_if(line.begin(), line.end(), is_break, ' ');
            why.push_back("a line break in a text, written as a blank");
        }
        if (line.size() > static_cast<std::size_t>(limits::kMaxLine)) {
            why.push_back("the line is longer than a source line: cut short as a comment");
            line = "// " + line.substr(0, static_cast<std::size_t>(limits::kMaxLine) - 3);
        }
        return line;
    }

    // ROBOT and AUTHOR take the text between double quotes as it stands, after comments
    // are cut; they hold 1 to 31 characters.
    void quoted_directive(const char* word, const std::string& text) {
        std::vector<std::string> why;
        if (text.empty() || text.size() > static_cast<std::size_t>(limits::kMaxRobotText))
            why.push_back(std::string(word) + " text of " + std::to_string(text.size()) +
                          " characters; source allows 1 to 31");
        for (std::size_t i = 0; i < text.size(); ++i) {
            unsigned char c = static_cast<unsigned char>(text[i]);
            bool comment = i + 1 < text.size() && opens_comment(text[i], text[i + 1]);
            if (c == '"' || c == '\n' || c == '\r' || comment) {
                why.push_back(std::string(word) + " text holds what a quoted header text cannot hold");
                break;
            }
        }
        std::string line = one_line(std::string(word) + " \"" + text + "\"", why);
        notes(why, "");
        out_.text += line + "\n";
    }

    void header() {
        const Header& h = inspection_.file.header;
        quoted_directive("ROBOT", h.robot_name);
        quoted_directive("AUTHOR", h.author_name);
        out_.text += "COLOR " + color_text(h.color).substr(1) + "\n";
        for (int side = 0; side < kSideCount; ++side)
            if (h.parts[side]) out_.text += std::string(kSideNames[side]) + " " + kPartNames[h.parts[side]] + "\n";
        for (std::size_t first = 0; first < h.picture.size(); first += kPictureLineBytes) {
            out_.text += "IMAGE";
            for (std::size_t i = first; i < first + kPictureLineBytes && i < h.picture.size(); i += 2)
                out_.text += " " + hex2(h.picture[i]) + (i + 1 < h.picture.size() ? hex2(h.picture[i + 1]) : "");
            out_.text += "\n";
        }
    }

    // Every generated END carries the label __END, so source holds one END at most; and
    // the compiler appends an END to code that has none.
    std::vector<std::string> end_notes() const {
        int ends = 0;
        for (const StatementView& view : inspection_.statements)
            if (view.statement.kind == StatementKind::kCommand && view.statement.row &&
                is_end(*view.statement.row))
                ++ends;
        if (ends == 1) return {};
        if (ends == 0) return {"the code holds no END; the compiler appends one"};
        return {"the code holds " + std::to_string(ends) + " END statements; source holds one at most"};
    }

    void code() {
        AllocationNotes allocation = check_allocation(inspection_);
        std::vector<std::string> overall = allocation.overall;
        for (std::string& note : end_notes()) overall.push_back(note);
        notes(overall, "");
        for (std::size_t i = 0; i < inspection_.statements.size(); ++i) {
            const StatementView& view = inspection_.statements[i];
            if (view.label && *view.label != "START") out_.text += *view.label + ":\n";
            std::vector<std::string> why = view.text.notes;
            why.insert(why.end(), allocation.by_statement[i].begin(), allocation.by_statement[i].end());
            // Stack code without a source form stays in the program as a comment.
            bool no_form = view.text.text.rfind("<stack code:", 0) == 0;
            std::string line = (no_form ? "    // " : "    ") + view.text.text;
            if (line.size() > static_cast<std::size_t>(limits::kMaxLine))
                why.push_back("the statement is longer than a source line");
            line = one_line(with_position(line, view), why);
            notes(why, "    ");
            out_.text += line + "\n";
        }
        if (inspection_.end_label && *inspection_.end_label != "START")
            out_.text += *inspection_.end_label + ":\n";
    }

    // The source line as a comment behind the statement; braces count even in comments,
    // so a file name with one (or with a line break) is left out, and so is one that
    // would make the line longer than a source line.
    static std::string with_position(std::string line, const StatementView& view) {
        if (!view.source || view.source->file.find_first_of("{}\r\n") != std::string::npos)
            return line;
        std::string position = position_text(*view.source);
        if (std::max<std::size_t>(line.size(), 40) + 4 + position.size() > static_cast<std::size_t>(limits::kMaxLine))
            return line;
        if (line.size() < 40) line.append(40 - line.size(), ' ');
        return line + "  // " + position;
    }

    const Inspection& inspection_;
    SourceProgram out_;
};

}  // namespace

SourceProgram source_program(const Inspection& inspection) { return SourceWriter(inspection).run(); }

}  // namespace inspect
