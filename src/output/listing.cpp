// The listing file: the opening lines, every code byte under the preprocessed line
// that produced it with the main source echoed alongside, and the closing sections.
// The text leaves for its file part by part, so that a long listing needs little memory.
#include "output/listing.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "base/buffered_output.h"
#include "base/text_format.h"
#include "base/text_reader.h"
#include "driver/error_report.h"
#include "language/code_bytes.h"
#include "language/version.h"
#include "output/header_dump.h"
#include "output/listing_notes.h"
#include "output/listing_tables.h"
#include "textlist/line_walk.h"

namespace zq1c {

namespace {

constexpr const char* kCreditLine =
    "// Written by the ZQ1 compiler for people who build fighting robots\n";

// The front of a preprocessed line, "FILE(", kept while the lines come from one file.
struct FileFront {
    int index = -1;  // -1 before the first
    std::string name;  // with the '('
    ReusedText text;
};

// Where the walk over the code stands.
struct CodeWalk {
    CompileState& state;
    const CompiledProgram& program;
    BufferedOutput& out;
    TextReader source;
    std::string_view robot_header;  // the robot file's bytes before its code
    ZInt next_source_line = 1;
    CountedNumber echo_prefix{">>>>(", ") "};  // the front of an echoed source line
    bool header_pending = true;
    line_walk::Iterator current;  // the next preprocessed line to print
    int kind = -1;                      // first code byte of the last printed line
    int kind_offset = -1;
    FileFront file_front{};
};

// The front for file `index`; lines mostly come from the file of the line before.
const ReusedText& file_front_of(CodeWalk& walk, int index) {
    if (index != walk.file_front.index || index < 0) {
        std::string_view name =
            source_file_name(walk.program.preprocessed.files, index, walk.state.names.base_name.c_str());
        walk.file_front.index = index;
        walk.file_front.name.assign(name).push_back('(');
        walk.file_front.text.set(walk.file_front.name);
    }
    return walk.file_front.text;
}

// Bytes past the code buffer read as 0, so that a PUSH at the very end stays in bounds.
std::uint8_t code_byte(const CompiledCode& code, int offset) {
    return offset >= 0 && static_cast<std::size_t>(offset) < code.buffer.size()
               ? code.buffer[static_cast<std::size_t>(offset)]
               : 0;
}

// An empty line's '\n', the ">>>>(N) " front and the source line as the reader copies it.
constexpr std::size_t kEchoRoom = TextRoom().chars(1).counted_number().chars(TextReader::kCopyRoom).bytes();

// Echoes the next source line, line `number`, with an empty line in front when
// `first`; false, echoing nothing, at the end of the source.
// Inline: most runs are a line or two, between the preprocessed lines.
[[gnu::always_inline]] inline bool echo_line(CodeWalk& walk, ZInt number, bool first) {
    InPlaceText line(walk.out, kEchoRoom);
    if (first) line.put('\n');
    walk.echo_prefix.put(line, number);
    if (!line.piece([&](char* at) { return walk.source.copy_next(at); })) return false;
    line.done();
    return true;
}

// Echoes source lines while their number is at most `last`; the first one echoed
// (`echoed` counts them) gets an empty line in front, so the loop itself asks nothing.
[[gnu::always_inline]] inline void echo_run(CodeWalk& walk, std::int64_t last, int& echoed) {
    ZInt number = walk.next_source_line;
    if (echoed == 0 && number <= last && echo_line(walk, number, true)) {
        ++echoed;
        number = zint_add(number, 1);
    } else if (echoed == 0) {
        return;
    }
    for (; number <= last; number = zint_add(number, 1)) {
        if (!echo_line(walk, number, false)) break;
        ++echoed;
    }
    walk.next_source_line = number;
}

// The echo up to the line in front of which the header block goes, and that line.
void echo_through_header_line(CodeWalk& walk, const TextNode& line, int& echoed) {
    echo_run(walk, static_cast<std::int64_t>(line.line) - 1, echoed);
    std::string_view piece;
    if (walk.next_source_line != line.line || !walk.source.next(piece)) return;
    std::string block;
    write_header_block(walk.program.header, walk.program.code, walk.robot_header, block);
    walk.out.append(block);
    walk.header_pending = false;
    InPlaceText echo(walk.out, kEchoRoom);
    if (echoed++ == 0) echo.put('\n');
    walk.echo_prefix.put(echo, walk.next_source_line);
    echo.text(piece).done();
    walk.next_source_line = zint_add(walk.next_source_line, 1);
}

// Echoes the main source file up to the line that `line` came from, as it stands on
// disk; the header block goes in front of that very line the first time it is met.
void echo_source_lines(CodeWalk& walk, const TextNode& line) {
    if (line.file != 0 || walk.next_source_line > line.line) return;
    int echoed = 0;
    if (walk.header_pending) {
        echo_through_header_line(walk, line, echoed);
        if (walk.header_pending) return;
    }
    echo_run(walk, line.line, echoed);
}

// "FILE(LINE) text". A line of the main file mostly carries the number of the source
// line echoed just before it, whose digits are at hand.
void write_preprocessed_line(CodeWalk& walk, const TextNode& line) {
    const ReusedText& front = file_front_of(walk, line.file);
    std::string_view text(line.text);
    std::size_t size = TextRoom().reused(front).counted_number().text(text).chars(3).bytes();
    if (size > BufferedOutput::kLargestRoom) {  // a file name of hundreds of kilobytes
        walk.out.append(walk.file_front.name);
        walk.out.decimal(line.line);
        walk.out.append(") ");
        walk.out.append(text);
        walk.out.put('\n');
        return;
    }
    InPlaceText out(walk.out, size);
    front.put(out);
    if (line.file != 0 || !walk.echo_prefix.put_digits_of_last(out, line.line)) out.decimal(line.line);
    out.text(") ").text(text).put('\n').done();
}

// Prints every preprocessed line whose code starts at or before `offset`.
void write_lines_at(CodeWalk& walk, int offset) {
    for (; walk.current != std::default_sentinel && walk.current->value() <= offset; ++walk.current) {
        echo_source_lines(walk, *walk.current);
        write_preprocessed_line(walk, *walk.current);
        walk.kind = code_byte(walk.program.code, offset);
        walk.kind_offset = offset;
    }
}

// One code byte; the kind of its line decides its note, and each byte is decoded on
// its own, operands and lengths included.
void write_code_byte(CodeWalk& walk, int offset) {
    std::uint8_t byte = code_byte(walk.program.code, offset);
    // Two numbers, the quoted character and the blanks around them.
    InPlaceText out(walk.out, TextRoom().number().number().chars(8).bytes());
    out.hex(static_cast<unsigned>(offset), 4).put(' ').hex(byte, 2).put(' ');
    if (is_text_kind(walk.kind) && byte >= 0x20 && offset != walk.kind_offset)
        out.text(" '").put(static_cast<char>(byte)).put('\'');
    out.done();
    if (walk.kind == code_byte::kExpression) {
        auto word = static_cast<std::uint16_t>(code_byte(walk.program.code, offset + 1) |
                                               code_byte(walk.program.code, offset + 2) << 8);
        walk.out.append(expression_byte_note(byte, word));
    }
    walk.out.put('\n');
}

void write_whole_listing(CompileState& state, const CompiledProgram& program,
                         std::string_view robot_header, zq1c::InputFile& source,
                         BufferedOutput& out) {
    std::string opening;
    append_format(opening, "// Generated by ZQ1C version %s\n", kCompilerVersion);
    out.append(opening);
    out.append(kCreditLine);
    CodeWalk walk{state, program, out, TextReader(source), robot_header};
    walk.current = lines_from(program.preprocessed.start_line).begin();
    int code_size = program.code.size;
    for (int offset = 0; offset < code_size; ++offset) {
        write_lines_at(walk, offset);
        write_code_byte(walk, offset);
    }
    // A source that cannot be read to its end is refused, also where the echo stopped
    // short of the failure.
    if (!walk.source.read_to_end()) report_error(state, kErrCantOpenFile, nullptr);
    write_closing_sections(program.preprocessed.macros, program.symbols, out);
    if (!out.flush()) report_error(state, kErrCantOpenFile, nullptr);
}

// Opens the main source again for the echo, as it was read for the compile, then the
// listing's destination with `open`, and writes the listing there. A source that has
// changed since it was read cannot be echoed: the listing shows only what was compiled.
template <class Open>
void produce_listing(CompileState& state, const CompiledProgram& program,
                     std::string_view robot_header, Open open) {
    std::unique_ptr<zq1c::InputFile> source = state.env->open_input_again(state.names.source_name);
    if (!source) report_error(state, kErrCantOpenFile, nullptr);
    BufferedOutput out(open());
    write_whole_listing(state, program, robot_header, *source, out);
}

}  // namespace

void write_listing(CompileState& state, const CompiledProgram& program,
                   std::string_view robot_header, std::string& listing) {
    StringOutput output(listing);
    produce_listing(state, program, robot_header, [&]() -> zq1c::OutputFile& { return output; });
}

void write_listing_file(CompileState& state, const CompiledProgram& program,
                        std::string_view robot_header) {
    std::unique_ptr<zq1c::OutputFile> file;
    produce_listing(state, program, robot_header, [&]() -> zq1c::OutputFile& {
        file = state.env->open_output(state.names.list_name);
        if (!file) report_error(state, kErrCantOpenFile, nullptr);
        return *file;
    });
    if (!file->close()) report_error(state, kErrCantOpenFile, nullptr);
}

}  // namespace zq1c
