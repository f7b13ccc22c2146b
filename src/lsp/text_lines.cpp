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
    std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3
                                         : (lead >> 3) == 0x1E ? 4 : 0;
    units = 1;
    if (length <= 1 || i + length > text.size()) return 1;
    for (std::size_t k = 1; k < length; ++k)
        if ((byte(i + k) & 0xC0) != 0x80) return 1;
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
    std::string_view line = text.substr(begin, end == std::string_view::npos ? end : end - begin);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

int utf16_length(std::string_view text) { return column_of_byte(text, text.size()); }

std::size_t byte_of_column(std::string_view line, int character) {
    std::size_t i = 0;
    int column = 0;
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
    while (i < byte) {
        int units = 1;
        i += sequence_length(line, i, units);
        column += units;
    }
    return column;
}

namespace {

bool lone_cr_at(std::string_view line, std::size_t at) { return line[at] == '\r'; }

}  // namespace

ProtocolLines::ProtocolLines(std::string_view text) {
    // Most texts have no carriage return alone (none at all, or one before each line
    // feed): they are told in one look along them, and need nothing more.
    bool lone = false;
    for (std::size_t at = text.find('\r'); at != std::string_view::npos && !lone; at = text.find('\r', at + 1))
        lone = at + 1 == text.size() || text[at + 1] != '\n';
    if (!lone) return;
    lines_.emplace(text);
    // The compiler's lines hold no line feed, and a carriage return before one is left
    // out of them: every carriage return left in a line stands alone.
    int protocol = 0;
    bool any = false;
    first_protocol_line_.reserve(static_cast<std::size_t>(lines_->count()));
    for (int line = 0; line < lines_->count(); ++line) {
        first_protocol_line_.push_back(protocol);
        std::string_view content = lines_->line(line);
        int returns = 0;
        for (std::size_t at = 0; at < content.size(); ++at) returns += lone_cr_at(content, at);
        any = any || returns > 0;
        protocol += 1 + returns;
    }
    if (!any) first_protocol_line_.clear();
}

void ProtocolLines::to_protocol(int& line, int& character) const {
    if (same() || line < 0 || line >= lines_->count()) return;
    std::string_view content = lines_->line(line);
    std::size_t byte = byte_of_column(content, character);
    int protocol = first_protocol_line_[static_cast<std::size_t>(line)];
    std::size_t segment = 0;
    for (std::size_t at = 0; at < byte; ++at)
        if (lone_cr_at(content, at)) ++protocol, segment = at + 1;
    line = protocol;
    character -= column_of_byte(content, segment);
}

void ProtocolLines::to_protocol(Span& span) const {
    if (same()) return;
    int line = span.line, start = span.start, end_line = span.line, end = span.end;
    to_protocol(line, start);
    to_protocol(end_line, end);
    span = {line, start, end_line == line ? end : 1 << 30};
}

void ProtocolLines::to_compiler(int& line, int& character) const {
    if (same() || line < 0) return;
    auto after = std::upper_bound(first_protocol_line_.begin(), first_protocol_line_.end(), line);
    if (after == first_protocol_line_.begin()) return;
    int compiler = static_cast<int>(after - first_protocol_line_.begin()) - 1;
    std::string_view content = lines_->line(compiler);
    int pieces = line - first_protocol_line_[static_cast<std::size_t>(compiler)];
    std::size_t segment = 0;
    for (std::size_t at = 0; at < content.size() && pieces > 0; ++at)
        if (lone_cr_at(content, at)) --pieces, segment = at + 1;
    std::size_t end = content.find('\r', segment);
    std::string_view piece = content.substr(segment, end == std::string_view::npos ? end : end - segment);
    line = compiler;
    character = column_of_byte(content, segment + byte_of_column(piece, character));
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
