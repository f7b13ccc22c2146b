// The comparison: each file becomes a list of elements (a label, a statement), each
// element a key; equal keys are equal elements. A label named after its address
// (L_hhhh) moves whenever the code before it grows, so such labels, and the jumps to
// them, are compared as one name: where a label stands is compared, not its address.
#include "inspect/robot_diff.h"

#include <unordered_map>

#include "inspect/hex_text.h"
#include "inspect/name_book.h"
#include "inspect/sequence_diff.h"
#include "inspect/statement_text.h"
#include "inspect/text_printer.h"

using namespace zq1c;

namespace inspect {
namespace {

// Compares two inspected files and writes the header fields that differ, the changed blocks of
// code and a summary line. For the code, each file becomes a list of labels and statements with
// text keys, the keys of both lists become integers through one shared table, and diff_sequences
// finds the edits between the integer lists. Edits refer to elements by index and elements to
// statements, so the report prints the text and address of the file itself and not the key. The
// summary prints counts gathered by the two parts before it, so it has to come last.
constexpr const char* kMovingLabel = "L_?";
constexpr std::size_t kTextColumn = 36;

// For a label at the end of the code, `statement` equals the number of statements, so it must be
// checked before it is used as an index.
struct Element {
    std::size_t statement = 0;  // the statement, or the one a label stands before
    bool is_label = false;
    std::string key;
};

// A jump to a made-up label, with the label as the last word of its text.
std::string statement_key(const StatementView& view, const NameBook& names) {
    const Statement& s = view.statement;
    const std::string& text = view.text.text;
    if (s.kind != StatementKind::kCommand || !s.row) return text;
    int jump = jump_operand(*s.row);
    if (jump < 0 || static_cast<std::size_t>(jump) >= s.operands.size()) return text;
    // The operand's value is only used to look up a label; when none stands at that address, the
    // whole text stays the key.
    std::uint16_t target = s.operands[static_cast<std::size_t>(jump)].value;
    std::optional<std::string> label = names.label(target);
    // The label is cut off only when the text really ends with it. With made-up labels, "GOTO
    // L_0012" in one file and "GOTO L_0020" in the other both get the key "GOTO L_?", while a jump
    // to a label named by the source keeps that name.
    if (!label || !names.label_is_made_up(target) || text.size() < label->size() ||
        text.compare(text.size() - label->size(), label->size(), *label) != 0)
        return text;
    return text.substr(0, text.size() - label->size()) + kMovingLabel;
}

// A made-up L_0012 gives "L_?:", and a label LOOP from the source gives "LOOP:".
std::string label_key(const std::string& label, std::uint16_t address, const NameBook& names) {
    return (names.label_is_made_up(address) ? std::string(kMovingLabel) : label) + ":";
}

std::vector<Element> elements_of(const Inspection& inspection) {
    std::vector<Element> elements;
    const NameBook& names = *inspection.names;
    for (std::size_t i = 0; i < inspection.statements.size(); ++i) {
        const StatementView& view = inspection.statements[i];
        // The label goes in ahead of its statement, in the order in which the report prints them.
        // START is left out, so its presence in one file only is no difference by itself.
        if (view.label && *view.label != "START")
            elements.push_back({i, true, label_key(*view.label, view.statement.address, names)});
        elements.push_back({i, false, statement_key(view, names)});
    }
    const std::optional<std::string>& end = inspection.end_label;
    if (end && *end != "START")
        elements.push_back({inspection.statements.size(), true,
                            label_key(*end, inspection.file.header.code_length, names)});
    return elements;
}

std::vector<std::uint32_t> numbered(const std::vector<Element>& elements,
                                    std::unordered_map<std::string, std::uint32_t>& numbers) {
    std::vector<std::uint32_t> out;
    out.reserve(elements.size());
    // emplace leaves a key that is already there alone and returns its number; a new key gets the
    // size of the table before the insertion, the next free number. The keys A, B, A become 0, 1,
    // 0.
    for (const Element& element : elements)
        out.push_back(numbers.emplace(element.key, static_cast<std::uint32_t>(numbers.size())).first->second);
    return out;
}

// Holds both sides and the sink by reference, so they must outlive it. The counts start at zero
// and are never reset: one writer makes one report.
class DiffWriter {
public:
    DiffWriter(const DiffSide& a, const DiffSide& b, OutputSink& out) : a_(a), b_(b), out_(out) {}

    void run() {
        const RobotFile& fa = a_.inspection.file;
        const RobotFile& fb = b_.inspection.file;
        out_.write("COMPARED  " + a_.file_name + ", " + counted(fa.file_size, "byte") + " -> " +
                   b_.file_name + ", " + counted(fb.file_size, "byte") + "\n\n");
        header();
        code();
        summary();
    }

private:
    void header() {
        out_.write("HEADER\n");
        std::vector<HeaderField> fields_a = header_fields(a_.inspection.file);
        std::vector<HeaderField> fields_b = header_fields(b_.inspection.file);
        // Fields are paired by position, which relies on header_fields giving both files the same
        // fields in the same order.
        for (std::size_t i = 0; i < fields_a.size(); ++i) {
            std::string value_a = fields_a[i].value, value_b = fields_b[i].value;
            // Two pictures can differ while their field values read the same. The added words make
            // the values unequal, so that the check below does not skip the field.
            if (fields_a[i].name == "picture" && value_a == value_b &&
                a_.inspection.file.header.picture != b_.inspection.file.header.picture)
                value_b += ", other bits";
            if (value_a == value_b) continue;
            ++changed_fields_;
            std::string name = fields_a[i].name;
            // Values start 13 characters after the indent: "picture" has 7 letters and gets 6
            // blanks. A longer name still gets one.
            out_.write("  " + name + std::string(name.size() < 13 ? 13 - name.size() : 1, ' ') + value_a +
                       " -> " + value_b + "\n");
        }
        if (changed_fields_ == 0) out_.write("  the same\n");
    }

    // Where a block of changes begins in one file: the address and source line of its
    // first element there, or of the element that follows the block.
    static std::string place(const Inspection& inspection, std::size_t statement) {
        // Takes in both the index of a label at the end of the code and the -1 that next_statement
        // returns, which as an unsigned number is above any count.
        if (statement >= inspection.statements.size())
            return hex4(inspection.file.header.code_length) + " (the end of the code)";
        const StatementView& view = inspection.statements[statement];
        std::string text = hex4(view.statement.address);
        if (view.source) text += " " + position_text(*view.source);
        return text;
    }

    void line(char sign, const Inspection& inspection, const Element& element) {
        if (element.is_label) {
            // An element past the last statement can only be the end label, which has no view to
            // read from.
            const StatementView* view = element.statement < inspection.statements.size()
                                            ? &inspection.statements[element.statement] : nullptr;
            out_.write(std::string("  ") + sign + " " +
                       (view ? *view->label : *inspection.end_label) + ":\n");
            return;
        }
        const StatementView& view = inspection.statements[element.statement];
        std::string text = std::string("  ") + sign + " " + hex4(view.statement.address) + "  " +
                           printable(view.text.text);
        if (view.source) {
            // Sign, address and the gaps take 10 characters, so a statement text of 20 is padded
            // from 30 to 44, and the source position follows after two more blanks. A longer text
            // is not cut; it pushes the position to the right.
            if (text.size() < 8 + kTextColumn) text.append(8 + kTextColumn - text.size(), ' ');
            text += "  " + position_with_text(view);
        }
        out_.write(text + "\n");
    }

    void code() {
        out_.write("\nCODE\n");
        std::vector<Element> elements_a = elements_of(a_.inspection), elements_b = elements_of(b_.inspection);
        // Both files must be numbered through the same table, or equal keys would get different
        // numbers.
        std::unordered_map<std::string, std::uint32_t> numbers;
        std::vector<std::uint32_t> keys_a = numbered(elements_a, numbers);
        std::vector<std::uint32_t> keys_b = numbered(elements_b, numbers);
        EditScript script = diff_sequences(keys_a, keys_b);
        coarse_ = script.coarse;
        const std::vector<Edit>& edits = script.edits;
        for (std::size_t i = 0; i < edits.size();) {
            if (edits[i].kind == EditKind::kSame) {
                // Unchanged labels are passed over, since the summary's count is of statements.
                if (!elements_a[edits[i].a].is_label) ++same_;
                ++i;
                continue;
            }
            // A block is the longest run of edits without an unchanged element, so it ends at one
            // or at the end of the list.
            std::size_t end = i;
            while (end < edits.size() && edits[end].kind != EditKind::kSame) ++end;
            block(elements_a, elements_b, edits, i, end);
            i = end;
        }
        if (removed_ + added_ == 0 && !labels_changed_) out_.write("  the same statements\n");
    }

    // One block of changes: where it stands in each file, what went, what came.
    void block(const std::vector<Element>& elements_a, const std::vector<Element>& elements_b,
               const std::vector<Edit>& edits, std::size_t from, std::size_t to) {
        std::size_t at_a = next_statement(elements_a, edits, from, to, true);
        std::size_t at_b = next_statement(elements_b, edits, from, to, false);
        out_.write("  @@ " + place(a_.inspection, at_a) + " -> " + place(b_.inspection, at_b) + "\n");
        // Two passes over the same edits put what was removed before what was added, even where
        // the script mixes them.
        for (std::size_t i = from; i < to; ++i) {
            if (edits[i].kind != EditKind::kRemoved) continue;
            const Element& element = elements_a[edits[i].a];
            line('-', a_.inspection, element);
            (element.is_label ? labels_changed_ : removed_) += 1;
        }
        for (std::size_t i = from; i < to; ++i) {
            if (edits[i].kind != EditKind::kAdded) continue;
            const Element& element = elements_b[edits[i].b];
            line('+', b_.inspection, element);
            (element.is_label ? labels_changed_ : added_) += 1;
        }
    }

    // The statement of the block's first element in one file, or of the one after it.
    static std::size_t next_statement(const std::vector<Element>& elements, const std::vector<Edit>& edits,
                                      std::size_t from, std::size_t to, bool first) {
        for (std::size_t i = from; i < to; ++i)
            if (edits[i].kind == (first ? EditKind::kRemoved : EditKind::kAdded))
                return elements[first ? edits[i].a : edits[i].b].statement;
        // Reached when the block has nothing from this file, as with a pure insertion. An
        // unchanged edit carries an index into both lists, so the one right after the block gives
        // the place: with edits same (0, 0), added 1, same (1, 2), the block stands at element 1
        // of the first file.
        for (std::size_t i = to; i < edits.size(); ++i)
            if (edits[i].kind == EditKind::kSame) return elements[first ? edits[i].a : edits[i].b].statement;
        return std::size_t(-1);  // the end of the code
    }

    void summary() {
        const Header& ha = a_.inspection.file.header;
        const Header& hb = b_.inspection.file.header;
        std::string code = ha.code_length == hb.code_length
                               ? "code " + counted(ha.code_length, "byte") + " both"
                               : "code " + std::to_string(ha.code_length) + " -> " +
                                     counted(hb.code_length, "byte");
        std::string text = "\nSUMMARY  " + counted(changed_fields_, "header field") + " changed; " + code +
                           "; " + counted(removed_, "statement") + " removed, " + std::to_string(added_) +
                           " added, " + std::to_string(same_) + " the same";
        // Labels that went and labels that came share one count, so a renamed label counts as two.
        if (labels_changed_) text += "; " + counted(labels_changed_, "label") + " removed or added";
        if (coarse_) text += "; past the bound of the comparison, changed blocks are shown whole";
        out_.write(text + "\n");
    }

    const DiffSide& a_;
    const DiffSide& b_;
    OutputSink& out_;
    std::size_t changed_fields_ = 0, removed_ = 0, added_ = 0, same_ = 0, labels_changed_ = 0;
    bool coarse_ = false;
};

}  // namespace

void write_diff_report(const DiffSide& a, const DiffSide& b, OutputSink& out) { DiffWriter(a, b, out).run(); }

}  // namespace inspect
