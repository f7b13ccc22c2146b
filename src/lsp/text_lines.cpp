// UTF-16 columns of the editor's lines.
#include "lsp/text_lines.h"

#include <algorithm>
#include <cstring>


using namespace zq1c;

namespace lsp {
namespace {

// The length of the UTF-8 sequence at `text[i]` and whether it needs two UTF-16 units;
// a malformed sequence is one byte and one unit.
std::size_t sequence_length(std::string_view text, std::size_t i, int& units) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char lead = byte(i);
    // The high bits of the lead byte give the length: 0xC3 starts two bytes, 0xE2 three, 0xF0
    // four. A stray continuation byte or 0xFF gives 0 and is then handled as a single byte, so the
    // result is at least 1 and the loops that step by it always advance.
    std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3
                                         : (lead >> 3) == 0x1E ? 4 : 0;
    units = 1;
    if (length <= 1 || i + length > text.size()) return 1;
    for (std::size_t k = 1; k < length; ++k)
        if ((byte(i + k) & 0xC0) != 0x80) return 1;
    // Four-byte sequences encode characters above U+FFFF, which UTF-16 writes as a surrogate pair.
    if (length == 4) units = 2;
    return length;
}

}  // namespace

std::size_t TextLines::offset(int line_index, int character) const {
    if (line_index < 0) return 0;
    if (line_index >= count()) return text().size();
    return line_start(line_index) + byte_of_column(line(line_index), character);
}

std::string_view line_at(std::string_view text, int index) {
    if (index < 0) return {};
    std::size_t begin = 0;
    for (int k = 0; k < index; ++k) {
        const void* feed = std::memchr(text.data() + begin, '\n', text.size() - begin);
        if (!feed) return {};
        begin = static_cast<std::size_t>(static_cast<const char*>(feed) - text.data()) + 1;
    }
    std::size_t end = text.find('\n', begin);
    // The line as FileLines shows it, the line end's carriage return left out by one rule.
    return zq1c::syntax::line_without_end(text.substr(begin, end == std::string_view::npos ? end : end - begin));
}

int utf16_length(std::string_view text) { return column_of_byte(text, text.size()); }

std::size_t byte_of_column(std::string_view line, int character) {
    std::size_t i = 0;
    int column = 0;
    // A column inside a surrogate pair lands behind the whole character: column 1 of a four-byte
    // character gives byte 4. A negative column gives 0.
    while (i < line.size() && column < character) {
        int units = 1;
        i += sequence_length(line, i, units);
        column += units;
    }
    return i;
}

int column_of_byte(std::string_view line, std::size_t byte) {
    std::size_t i = 0;
    int column = 0;
    byte = std::min(byte, line.size());
    // A byte offset inside a sequence counts the whole character, so byte 1 of a three-byte
    // character gives column 1.
    while (i < byte) {
        int units = 1;
        i += sequence_length(line, i, units);
        column += units;
    }
    return column;
}

std::size_t protocol_line_end(std::string_view text, std::size_t at) { return text.find_first_of("\r\n", at); }

std::size_t next_protocol_line(std::string_view text, std::size_t at) {
    std::size_t end = protocol_line_end(text, at);
    if (end == std::string_view::npos) return end;
    return end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
}

std::size_t previous_protocol_line(std::string_view text, std::size_t start) {
    std::size_t end = start - 1;  // the line end in front of `start`
    if (text[end] == '\n' && end > 0 && text[end - 1] == '\r') --end;
    while (end > 0 && text[end - 1] != '\n' && text[end - 1] != '\r') --end;
    return end;
}

ProtocolLines::ProtocolLines(std::string_view text) {
    // Most texts have no carriage return alone (none at all, or one before each line
    // feed): they are told in one look along them, and need no table.
    bool lone = false;
    for (std::size_t at = text.find('\r'); at != std::string_view::npos && !lone; at = text.find('\r', at + 1))
        lone = at + 1 == text.size() || text[at + 1] != '\n';
    if (!lone) return;
    // The protocol's lines one after another; a line feed (alone or behind a carriage
    // return) ends the compiler's line too, a carriage return alone only the protocol's.
    first_protocol_line_.push_back(0);
    int column = 0;  // where the protocol line starts in its compiler line
    for (std::size_t at = 0;;) {
        start_column_.push_back(column);
        std::size_t end = protocol_line_end(text, at);
        if (end == std::string_view::npos) break;
        std::size_t next = next_protocol_line(text, at);
        if (text[end] == '\r' && next == end + 1) {
            column += utf16_length(text.substr(at, end - at)) + 1;
        } else {
            first_protocol_line_.push_back(protocol_lines());
            column = 0;
        }
        at = next;
    }
    first_protocol_line_.push_back(protocol_lines());
}

const ProtocolLines& ProtocolLines::alike() {
    static const ProtocolLines none{std::string_view()};
    return none;
}

Position ProtocolLines::to_protocol(int line, int character) const {
    if (same() || line < 0) return {line, character};
    if (line >= compiler_lines()) return {line - compiler_lines() + protocol_lines(), character};
    auto first = start_column_.begin() + first_protocol_line_[static_cast<std::size_t>(line)];
    auto last = start_column_.begin() + first_protocol_line_[static_cast<std::size_t>(line) + 1];
    // The last protocol line that starts at or before the column.
    auto at = std::upper_bound(first + 1, last, character) - 1;
    return {static_cast<int>(at - start_column_.begin()), character - *at};
}

ProtocolRange ProtocolLines::to_protocol(const Span& span) const {
    return {to_protocol(span.line, span.start), to_protocol(span.line, span.end)};
}

Span ProtocolLines::on_one_line(const Span& span) const {
    ProtocolRange range = to_protocol(span);
    if (range.end.line == range.start.line) return {range.start.line, range.start.character, range.end.character};
    // Up to the carriage return that ends the line: one column before the next line's start.
    std::size_t next = static_cast<std::size_t>(range.start.line) + 1;
    int length = start_column_[next] - 1 - start_column_[next - 1];
    return {range.start.line, range.start.character, std::max(range.start.character, length)};
}

void ProtocolLines::to_compiler(int& line, int& character) const {
    if (same() || line < 0) return;
    if (line >= protocol_lines()) {
        line = line - protocol_lines() + compiler_lines();
        return;
    }
    auto after = std::upper_bound(first_protocol_line_.begin(), first_protocol_line_.end(), line);
    int compiler = static_cast<int>(after - first_protocol_line_.begin()) - 1;
    std::size_t protocol = static_cast<std::size_t>(line);
    int column = start_column_[protocol];
    bool cut = line + 1 < first_protocol_line_[static_cast<std::size_t>(compiler) + 1];
    // A column past a carriage return alone would run into the next protocol line.
    if (cut) character = std::min(character, start_column_[protocol + 1] - 1 - column);
    if (column > 0) character = std::max(character, 0);
    line = compiler;
    character += column;
}

int ProtocolLines::first_line(int line) const { return to_protocol(line, 0).line; }

int ProtocolLines::last_line(int line) const {
    if (same() || line < 0 || line >= compiler_lines()) return first_line(line);
    return first_protocol_line_[static_cast<std::size_t>(line) + 1] - 1;
}

int ColumnCursor::column_of(std::string_view line, std::size_t byte) {
    byte = std::min(byte, line.size());
    if (line.data() != data_ || line.size() != size_ || byte < at_) {
        data_ = line.data();
        size_ = line.size();
        at_ = 0;
        column_ = 0;
    }
    while (at_ < byte) {
        int units = 1;
        std::size_t length = sequence_length(line, at_, units);
        // An offset inside a sequence counts the whole sequence, as column_of_byte does.
        if (at_ + length > byte) return column_ + units;
        at_ += length;
        column_ += units;
    }
    return column_;
}

}  // namespace lsp
