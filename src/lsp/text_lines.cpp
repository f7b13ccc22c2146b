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

}  // namespace lsp
