// The result of a compile, read out of the compile state: the lists as the tools want
// them, and the first error as the report printed it; and the predefined names as a
// result lists them.
#include "api/compile_result.h"

#include <algorithm>

#include "compiler/symbol_table.h"
#include "driver/error_report.h"
#include "output/debug_section.h"
#include "textlist/line_walk.h"

namespace zq1c {

namespace {

// The public kinds are numbered for the library's clients, the symbol kinds for the
// compiler; neither follows the other.
NameKind name_kind_of(SymbolKind kind) {
    // Without a default case, a compiler that warns about unhandled enumerators can point here
    // when a SymbolKind is added. The return after the switch covers a value outside the
    // enumerators.
    switch (kind) {
    case kArray: return NameKind::kArray;
    case kVariable: return NameKind::kVariable;
    case kReadOnly: return NameKind::kReadOnly;
    case kLabel: return NameKind::kLabel;
    case kUnresolved: return NameKind::kUnresolved;
    }
    return NameKind::kUnresolved;
}

// Fills both lists in one pass and in the same order, so one index means the same file in either.
// The file_index of names, macros and statements relies on that order.
void collect_files(const SourceFiles& files, zq1c::Result& result) {
    for (const SourceFileEntry& entry : files) {
        result.files.push_back({entry.name, entry.path, entry.parent, entry.include_line});
        result.file_names.push_back(entry.name);
    }
}

void collect_names(const SymbolTable& symbols, zq1c::Result& result) {
    // Keeps the table's order, which puts the predefined names ahead of the program's own.
    for (const Symbol* symbol : symbols.in_order) {
        zq1c::Name name;
        name.name = symbol->name;
        name.kind = name_kind_of(symbol->kind);
        name.value = symbol->value;
        name.size = symbol->size;
        if (symbol->has_origin) {
            name.file_index = symbol->origin.file;
            name.line = symbol->origin.line;
        }
        result.names.push_back(std::move(name));
    }
}

void collect_macros(const MacroList& macros, zq1c::Result& result) {
    for (const MacroDefinition& definition : macros.in_order()) {
        zq1c::Macro macro;
        macro.name = definition.name;
        macro.body = definition.body;
        macro.parameter_count = definition.parameter_count;
        macro.file_index = definition.origin.file;
        macro.line = definition.origin.line;
        result.macros.push_back(std::move(macro));
    }
}

// The code section's lines, from START: on, with the address their code starts at.
void collect_statements(const ListLine& start_line, zq1c::Result& result) {
    for (const ListLine& line : lines_from(start_line)) {
        zq1c::Statement statement;
        // The address is what the passes left in the line. START: emits no code, so it shares
        // address 0 with a STEP behind it, and a LEFT after that one-byte STEP gets 1.
        statement.address = line.value();
        statement.file_index = line.file;
        statement.line = line.line;
        statement.text = line.text;
        result.statements.push_back(std::move(statement));
    }
}

}  // namespace

// Clears each list it fills, because compile() can call it twice on one result: if memory runs out
// after a successful collection, the failure path collects again, and entries would otherwise be
// doubled.
void collect_program(const PreprocessedProgram& program,
                     const CompiledCode& code, zq1c::Result& result) {
    result.files.clear();
    result.file_names.clear();
    result.names.clear();
    result.macros.clear();
    result.statements.clear();
    result.code.clear();
    collect_files(program.files, result);
    if (code.symbols) collect_names(*code.symbols, result);
    collect_macros(program.macros, result);
    collect_statements(program.start_line, result);
    // Keeps the copied range inside the buffer: a size of zero or less gives no code, and one
    // beyond the buffer is cut to the buffer's length.
    std::size_t length = code.size > 0 ? static_cast<std::size_t>(code.size) : 0;
    if (length > code.buffer.size()) length = code.buffer.size();
    result.code.assign(code.buffer.begin(), code.buffer.begin() + static_cast<long>(length));
}

// Needs the final address of each line, so compile() calls it only after both passes have
// succeeded.
void collect_source_map(const PreprocessedProgram& program, const CompiledCode& code,
                        zq1c::Result& result) {
    result.source_map.clear();
    const auto code_end = static_cast<std::uint16_t>(code.size);
    for (const ListLine& line : lines_from(first_mapped_line(program.lines))) {
        // A line's code runs to where the next line's begins, the appended END's included.
        ListLine next = line.next();
        // The last line has no successor and runs to the end of the code. With one-byte statements
        // at 0 to 3 and the appended END at 4, the fourth statement gets the range 3 to 4.
        std::uint16_t end = next ? next.value() : code_end;
        if (line.line == 0) continue;
        // The maximum keeps a range from ending before it starts; such a line gets an empty range
        // instead.
        result.source_map.push_back({line.value(), std::max(end, line.value()), line.file, line.line});
    }
}

const std::vector<Name>& predefined_names() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid; the language makes this initialisation safe across threads.
    static const std::vector<Name> names = [] {
        std::vector<Name> out;
        for (const PredefinedName& entry : kPredefinedNames) {
            Name name;
            name.name = entry.name();
            // Goes through the same name_kind_of as collect_names, so a listed name and a compiled
            // one show the same public kind.
            name.kind = name_kind_of(symbol_kind_of(entry.kind));
            name.value = entry.value;
            name.size = entry.size;
            out.push_back(std::move(name));
        }
        return out;
    }();
    return names;
}

void collect_error(const CompileState& state, unsigned text_failure, zq1c::CompileError& error) {
    // A failure of the line store takes precedence over an error recorded earlier, and carries no
    // line or file from here.
    if (text_failure) {
        error.kind = zq1c::ErrorKind::kText;
        error.number = static_cast<int>(text_failure);
        error.message = text_error_message(text_failure);
        return;
    }
    const ReportedError& reported = state.error;
    // After a successful compile nothing is recorded, and `error` stays as the caller passed it.
    if (!reported.reported) return;
    error.kind = zq1c::ErrorKind::kCompile;
    error.number = static_cast<int>(reported.code);
    error.message = error_message(reported.code);
    error.expr_error = reported.expr_error;
    // The reason can be null, which must not be assigned to a string; the text then stays empty.
    // Code -6 gives "EMPTY STACK".
    if (const char* reason = expr_error_reason(reported.expr_error)) error.expr_reason = reason;
    error.has_line = reported.has_line;
    error.file_index = reported.file;
    error.file_name = reported.file_name;
    error.line = reported.line;
    error.line_text = reported.text;
    // A spent budget is reported as ERROR 25, the number for unknown macros, so this field tells
    // the caller that the limit ended the compile.
    if (state.expansion_budget_spent) error.budget = zq1c::Budget::kMacroExpansions;
}

}  // namespace zq1c
