// Line splitting, the compiler's line numbers and UTF-16 columns.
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

TextLines::TextLines(std::string_view text, LineReading reading) : text_(text) {
    starts_.push_back(0);
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n') starts_.push_back(i + 1);
    int number = 1;
    for (std::size_t k = 0; k < starts_.size(); ++k) {
        first_compiler_line_.push_back(number);
        bool last = k + 1 == starts_.size();
        std::size_t end = last ? text.size() : starts_[k + 1] - 1;
        std::size_t length = end - starts_[k];
        bool cr_lf = !last && length > 0 && text[end - 1] == '\r';
        number += numbered_lines(length, cr_lf, reading);
    }
    end_compiler_line_ = number;
}

std::string_view TextLines::line(int index) const {
    if (index < 0 || index >= count()) return {};
    std::size_t begin = starts_[static_cast<std::size_t>(index)];
    std::size_t end = index + 1 < count() ? starts_[static_cast<std::size_t>(index) + 1] - 1
                                          : text_.size();
    std::string_view line = text_.substr(begin, end - begin);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

std::size_t TextLines::offset(int line_index, int character) const {
    if (line_index < 0) return 0;
    if (line_index >= count()) return text_.size();
    return starts_[static_cast<std::size_t>(line_index)] +
           byte_of_column(line(line_index), character);
}

bool TextLines::compiler_line(int number, int& editor_line, std::size_t& byte) const {
    if (number < 1) return false;
    auto after = std::upper_bound(first_compiler_line_.begin(), first_compiler_line_.end(), number);
    if (after == first_compiler_line_.begin()) return false;
    auto index = static_cast<std::size_t>(after - first_compiler_line_.begin() - 1);
    std::size_t piece = static_cast<std::size_t>(number - first_compiler_line_[index]);
    if (index + 1 == first_compiler_line_.size() && number >= end_compiler_line_) return false;
    editor_line = static_cast<int>(index);
    byte = piece * kPieceLength;
    return true;
}

int TextLines::first_compiler_line(int editor_line) const {
    if (editor_line < 0 || editor_line >= count()) return 0;
    return first_compiler_line_[static_cast<std::size_t>(editor_line)];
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
