// The quoted text operand of SAY, TEST and TEXT: its characters are kept, and each
// &reference in it is replaced by the text form of its operand.
#include <cstdio>
#include <cstring>
#include <string>

#include "base/char_class.h"
#include "compiler/operands.h"

namespace zq1c {

namespace {

// The text behind "&" is upper-cased up to the next space or comma, so that a
// reference may be written in lower case inside the quotes.
void upper_case_reference(std::string& line, std::size_t from) {
    for (std::size_t p = from; p < line.size() && line[p] != ' ' && line[p] != ','; ++p)
        line[p] = ascii_upper(line[p]);
}

// "#0005" for a value, "&FF00" for an address, "&0010,FF09" for an indexed element.
int reference_text(const Operand& reference, char* form, std::size_t size) {
    unsigned first = reference.value;
    switch (reference.encoding) {
    case OperandEncoding::kImmediate: return std::snprintf(form, size, "#%4.4X", first);
    case OperandEncoding::kDirect: return std::snprintf(form, size, "&%4.4X", first);
    default:
        return std::snprintf(form, size, "&%4.4X,%4.4X", first,
                             static_cast<unsigned>(reference.index));
    }
}

}  // namespace

const char* read_string_operand(CodePass& state, const char* text, Operand& out) {
    if (text[0] != '"') return nullptr;
    std::string line(text);  // a copy, because references are upper-cased in place
    char buffer[limits::kMaxStringOperand + 2];
    // A string reaches its limit when it holds one character more than it may store.
    const std::size_t full = limits::kMaxStringOperand + 1;
    std::size_t stored = 0;
    std::size_t pos = 1;
    while (line[pos] != '"') {
        if (line[pos] == '\0') return nullptr;  // no closing quote
        if (line[pos] != '&') {
            buffer[stored++] = line[pos++];
            if (stored >= full) return nullptr;
            continue;
        }
        upper_case_reference(line, ++pos);
        Operand reference;
        const char* stop = read_var_operand(state, line.c_str() + pos, reference);
        if (!stop) return nullptr;
        pos = static_cast<std::size_t>(stop - line.c_str());
        char form[16];
        std::size_t length = static_cast<std::size_t>(
            reference_text(reference, form, sizeof form));
        if (stored + length >= full) return nullptr;
        std::memcpy(buffer + stored, form, length);
        stored += length;
    }
    out.encoding = OperandEncoding::kString;
    out.text.assign(buffer, stored);
    return text + pos + 1;
}

}  // namespace zq1c
