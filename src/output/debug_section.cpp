// The debug section: "DEBUG", the file names block, the names block and the lines block.
#include "output/debug_section.h"

#include "language/robot_format.h"
#include "textlist/line_walk.h"

namespace zq1c {

namespace {

// Every file name, NUL-terminated, in file index order.
void append_file_names(const SourceFiles& files, ByteBuffer& out) {
    for (const SourceFileEntry& file : files) put_text(out, file.name);
    put_byte(out, 0);  // an empty name ends the block
}

// Only what a program can read at run time: registers and variables, in table order.
void append_names(const SymbolTable& symbols, ByteBuffer& out) {
    for (const Symbol* symbol : symbols.in_order) {
        if (symbol->kind != kVariable && symbol->kind != kReadOnly) continue;
        put_text(out, symbol->name);
        put_word(out, symbol->size == 0 ? 1u : symbol->size);
        put_word(out, symbol->value);
    }
    put_byte(out, 0);  // an empty name ends the block
}

void append_lines(const TextList* lines, ByteBuffer& out) {
    for (const ListLine& line : lines_from(first_mapped_line(lines))) {
        if (line.line == 0) continue;  // added by the translator, no source position
        put_byte(out, static_cast<ZUInt>(line.file));
        put_word(out, static_cast<ZUInt>(line.line));
        put_word(out, line.value());
    }
    put_byte(out, robot_format::kLinesEnd);
}

}  // namespace

ListLine first_mapped_line(const TextList* lines) {
    ListLine last_at_zero;
    for (const ListLine& line : lines_of(lines)) {
        if (line.value() != 0) break;
        last_at_zero = line;
    }
    return last_at_zero;
}

void append_debug_section(const CompiledProgram& program, ByteBuffer& out) {
    put_text(out, robot_format::kDebugMark);
    append_file_names(program.preprocessed.files, out);
    append_names(program.symbols, out);
    append_lines(program.preprocessed.lines, out);
}

}  // namespace zq1c
