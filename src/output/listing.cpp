// The listing file: the opening lines, every code byte under the preprocessed line
// that produced it with the main source echoed alongside, and the closing sections.
// The text leaves for its file part by part, so that a long listing needs little memory.
#include "output/listing.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "base/buffered_output.h"
#include "base/code_bytes.h"
#include "base/text_format.h"
#include "base/text_reader.h"
#include "driver/error_report.h"
#include "output/header_dump.h"
#include "output/listing_notes.h"
#include "output/listing_tables.h"

namespace zq1c {

namespace {

constexpr const char* kVersion = "2.1.6";
constexpr const char* kCreditLine =
    "// Written by the ZQ1 compiler for people who build fighting robots\n";

// The front of an echoed source line, ">>>>(N) ". The numbers mostly follow one
// another: the number in the text is counted up in place rather than written anew.
class EchoPrefix {
public:
    static constexpr std::size_t kRoom = 32;  // what put may write at its destination

    // Writes the front of line `number` at `out`, which has room for kRoom bytes; returns
    // its end.
    char* put(char* out, ZInt number) {
        if (number != countable_ || !count_up()) write_anew(number);
        std::memcpy(out, text_, kRoom);  // whole: a fixed-size copy is a few moves
        return out + length_;
    }

    // Writes the number of the last front put at `out`, which has room for kRoom bytes,
    // when it is `number`; returns its end, or null when it is another number.
    char* put_last_number(char* out, ZInt number) const {
        if (length_ == 0 || number != last_) return nullptr;
        std::memcpy(out, text_ + kDigitsAt, kRoom - kDigitsAt);
        return out + (length_ - kDigitsAt - 2);
    }

private:
    static constexpr std::size_t kDigitsAt = 5;  // after ">>>>("
    static constexpr std::int64_t kNone = INT64_MIN;  // no number follows a negative one

    void write_anew(ZInt number) {
        char* end = put_decimal(text_ + kDigitsAt, number);
        units_at_ = static_cast<std::size_t>(end - 1 - text_);
        *end++ = ')';
        *end++ = ' ';
        length_ = static_cast<std::size_t>(end - text_);
        last_ = number;
        countable_ = number >= 0 ? static_cast<std::int64_t>(number) + 1 : kNone;
    }

    // Adds one to the number in the text, which is the last one and not negative; false
    // when it gains a digit (all nines), which the caller writes anew.
    bool count_up() {
        if (text_[units_at_] != '9') {  // nine times in ten
            ++text_[units_at_];
        } else {
            std::size_t i = units_at_ + 1;
            while (i > kDigitsAt && text_[i - 1] == '9') text_[--i] = '0';
            if (i == kDigitsAt) return false;
            ++text_[i - 1];
        }
        last_ = static_cast<ZInt>(countable_);
        ++countable_;
        return true;
    }

    char text_[kRoom] = ">>>>(";
    std::size_t length_ = 0;
    std::size_t units_at_ = 0;       // where the last digit stands
    ZInt last_ = 0;                  // the number in the text
    std::int64_t countable_ = kNone;  // the number that is counted up to, not written anew
};

// The front of a preprocessed line, "FILE(", kept while the lines come from one file.
class FileFront {
public:
    static constexpr std::size_t kRoom = 64;  // what put may write past the name's length

    // Makes this the front of the file named `name`, numbered `index`.
    void set(int index, std::string_view name) {
        index_ = index;
        name_ = name;
        if (name.size() < kRoom) {
            std::memcpy(text_, name.data(), name.size());
            text_[name.size()] = '(';
        }
    }
    int index() const { return index_; }
    std::size_t length() const { return name_.size() + 1; }
    // Writes the front at `out`, which has room for length() + kRoom bytes; returns its end.
    char* put(char* out) const {
        if (name_.size() < kRoom) {
            std::memcpy(out, text_, kRoom);  // whole: a fixed-size copy is a few moves
        } else {
            std::memcpy(out, name_.data(), name_.size());
            out[name_.size()] = '(';
        }
        return out + name_.size() + 1;
    }

private:
    int index_ = -1;  // -1 before the first
    std::string_view name_{};
    char text_[kRoom] = {};
};

// Where the walk over the code stands.
struct CodeWalk {
    CompileState& state;
    BufferedOutput& out;
    TextReader source;
    std::string_view robot_header;  // the robot file's bytes before its code
    ZInt next_source_line = 1;
    EchoPrefix echo_prefix{};
    bool header_pending = true;
    const TextNode* current = nullptr;  // the next preprocessed line to print
    int kind = -1;                      // first code byte of the last printed line
    int kind_offset = -1;
    FileFront file_front{};
};

// The front for file `index`; lines mostly come from the file of the line before.
const FileFront& file_front_of(CodeWalk& walk, int index) {
    if (index != walk.file_front.index() || index < 0)
        walk.file_front.set(index, source_file_name(walk.state, index, walk.state.names.base_name.c_str()));
    return walk.file_front;
}

// Bytes past the code buffer read as 0, so that a PUSH at the very end stays in bounds.
std::uint8_t code_byte(const CompileState& state, int offset) {
    return offset >= 0 && static_cast<std::size_t>(offset) < state.code.size() ? state.code[offset]
                                                                               : 0;
}

constexpr std::size_t kEchoRoom = 1 + EchoPrefix::kRoom + TextReader::kCopyRoom;

// Echoes source lines while their number is at most `last`, each written in place
// with one look at the room left; the first one echoed (`echoed` counts them) gets an
// empty line in front.
// Inline: most runs are a line or two, between the preprocessed lines.
[[gnu::always_inline]] inline void echo_run(CodeWalk& walk, std::int64_t last, int& echoed) {
    ZInt number = walk.next_source_line;
    if (echoed == 0 && number <= last) {
        char* at = walk.out.room(kEchoRoom);
        *at++ = '\n';
        char* end = walk.source.copy_next(walk.echo_prefix.put(at, number));
        if (!end) return;
        walk.out.take_to(end);
        ++echoed;
        number = zint_add(number, 1);
    }
    int count = echoed;
    for (; number <= last; number = zint_add(number, 1)) {
        char* end = walk.source.copy_next(walk.echo_prefix.put(walk.out.room(kEchoRoom), number));
        if (!end) break;
        walk.out.take_to(end);
        ++count;
    }
    walk.next_source_line = number;
    echoed = count;
}

// The echo up to the line in front of which the header block goes, and that line.
void echo_through_header_line(CodeWalk& walk, const TextNode& line, int& echoed) {
    echo_run(walk, static_cast<std::int64_t>(line.line) - 1, echoed);
    std::string_view piece;
    if (walk.next_source_line != line.line || !walk.source.next(piece)) return;
    std::string block;
    write_header_block(walk.state, walk.robot_header, block);
    walk.out.append(block);
    walk.header_pending = false;
    char* at = walk.out.room(kEchoRoom);
    if (echoed++ == 0) *at++ = '\n';
    at = walk.echo_prefix.put(at, walk.next_source_line);
    std::memcpy(at, piece.data(), piece.size());
    walk.out.take_to(at + piece.size());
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

// "FILE(LINE) text", put together in place when it fits a part of the output. A line
// of the main file mostly carries the number of the source line echoed just before it,
// whose text is at hand.
void write_preprocessed_line(CodeWalk& walk, const TextNode& line) {
    BufferedOutput& out = walk.out;
    const FileFront& front = file_front_of(walk, line.file);
    std::size_t text_length = std::strlen(line.text);
    std::size_t size = front.length() + FileFront::kRoom + EchoPrefix::kRoom + text_length + 3;
    if (size > BufferedOutput::kLargestRoom) {
        out.append(source_file_name(walk.state, line.file, walk.state.names.base_name.c_str()));
        out.put('(');
        out.decimal(line.line);
        out.append(") ");
        out.append(std::string_view(line.text, text_length));
        out.put('\n');
        return;
    }
    char* at = front.put(out.room(size));
    char* number_end = line.file == 0 ? walk.echo_prefix.put_last_number(at, line.line) : nullptr;
    at = number_end ? number_end : put_decimal(at, line.line);
    *at++ = ')';
    *at++ = ' ';
    std::memcpy(at, line.text, text_length);
    at += text_length;
    *at++ = '\n';
    out.take_to(at);
}

// Prints every preprocessed line whose code starts at or before `offset`.
void write_lines_at(CodeWalk& walk, int offset) {
    while (walk.current && walk.current->value <= offset) {
        const TextNode& line = *walk.current;
        textlist_prefetch_ahead(&line);
        echo_source_lines(walk, line);
        write_preprocessed_line(walk, line);
        walk.kind = code_byte(walk.state, offset);
        walk.kind_offset = offset;
        walk.current = line.next;
    }
}

// One code byte; the kind of its line decides its note, and each byte is decoded on
// its own, operands and lengths included.
void write_code_byte(CodeWalk& walk, int offset) {
    BufferedOutput& out = walk.out;
    std::uint8_t byte = code_byte(walk.state, offset);
    out.hex(static_cast<unsigned>(offset), 4);
    out.put(' ');
    out.hex(byte, 2);
    out.put(' ');
    if (is_text_kind(walk.kind) && byte >= 0x20 && offset != walk.kind_offset) {
        out.append(" '");
        out.put(static_cast<char>(byte));
        out.put('\'');
    }
    if (walk.kind == code_byte::kExpression) {
        auto word = static_cast<std::uint16_t>(code_byte(walk.state, offset + 1) |
                                               code_byte(walk.state, offset + 2) << 8);
        out.append(expression_byte_note(byte, word));
    }
    out.put('\n');
}

void write_whole_listing(CompileState& state, zq1c::InputFile& source, const ListingInput& input,
                         BufferedOutput& out) {
    std::string opening;
    append_format(opening, "// Generated by ZQ1C version %s\n", kVersion);
    out.append(opening);
    out.append(kCreditLine);
    CodeWalk walk{state, out, TextReader(source), input.robot_header};
    walk.current = input.start_line;
    int code_size = state.code_position;
    for (int offset = 0; offset < code_size; ++offset) {
        write_lines_at(walk, offset);
        write_code_byte(walk, offset);
    }
    // A source that cannot be read to its end is refused, also where the echo stopped
    // short of the failure.
    if (!walk.source.read_to_end()) report_error(state, kErrCantOpenFile, nullptr);
    write_closing_sections(state, out);
    if (!out.flush()) report_error(state, kErrCantOpenFile, nullptr);
}

// Opens the main source for the echo, then the listing's destination with `open`, and
// writes the listing there.
template <class Open>
void produce_listing(CompileState& state, const ListingInput& input, Open open) {
    std::unique_ptr<zq1c::InputFile> source = state.env->open_input(state.names.source_name);
    if (!source) report_error(state, kErrCantOpenFile, nullptr);
    BufferedOutput out(open());
    write_whole_listing(state, *source, input, out);
}

}  // namespace

void write_listing(CompileState& state, const ListingInput& input, std::string& listing) {
    StringOutput output(listing);
    produce_listing(state, input, [&]() -> zq1c::OutputFile& { return output; });
}

void write_listing_file(CompileState& state, const ListingInput& input) {
    std::unique_ptr<zq1c::OutputFile> file;
    produce_listing(state, input, [&]() -> zq1c::OutputFile& {
        file = state.env->open_output(state.names.list_name);
        if (!file) report_error(state, kErrCantOpenFile, nullptr);
        return *file;
    });
    if (!file->close()) report_error(state, kErrCantOpenFile, nullptr);
}

}  // namespace zq1c
