// Matching a code line against the command table: the first row whose template
// consumes the whole line wins, and its operands are then in the slots.
#include <cstring>

#include "base/char_class.h"
#include "compiler/command_table.h"
#include "compiler/operands.h"
#include "language/code_bytes.h"

namespace zq1c {

namespace {

bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// An aVar is any Var but a register: a Direct address in the page FF00..FFFF.
bool is_register(const OperandSlot& slot) {
    return slot.length == 3 && slot.bytes[0] == kDirect && slot.bytes[2] == 0xFF;
}

// Reads operand k for the marker letter; returns where the line goes on, or nullptr.
const char* read_marker(CompileState& state, char marker, const char* line, int k) {
    switch (marker) {
    case 'm': return parse_operand(state, line, k);
    case 'a': {
        const char* end = parse_operand(state, line, k);
        return end && !is_register(state.operands.slot[k]) ? end : nullptr;
    }
    case 'b': return parse_byte_operand(state, line, k);
    case 's': return parse_string_operand(state, line, k);
    default: return nullptr;
    }
}

}  // namespace

bool match_template(CompileState& state, const char* template_text, const char* line) {
    if (!std::strchr(template_text, '%')) return std::strcmp(template_text, line) == 0;
    const char* t = template_text;
    const char* l = line;
    int k = 0;
    while (*t) {
        if (*t == ' ') {  // one blank in the template takes one or more in the line
            if (!is_blank(*l)) return false;
            while (is_blank(*l)) ++l;
            ++t;
        } else if (*t == '%' && is_letter(t[1])) {
            l = read_marker(state, t[1], l, ++k);
            if (!l) return false;
            t += 2;
        } else {
            if (*t != *l) return false;
            ++t;
            ++l;
        }
    }
    return *l == '\0';
}

// The rows are tried in order; END, the last, ends the table.
const std::uint8_t* find_command(CompileState& state, const char* line) {
    for (const CommandRow& row : kCommandTable) {
        // A template begins with its command word, which a matching line begins with
        // too: a row of another first letter fails before it reads any operand.
        if (row.template_text[0] == line[0] && match_template(state, row.template_text, line))
            return row.order;
    }
    return nullptr;
}

}  // namespace zq1c
