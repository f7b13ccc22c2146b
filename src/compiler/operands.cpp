// Var, aVar and Byte operands of commands: a literal, a name or an array element read
// as the operand that the robot program carries.
#include "compiler/operands.h"

#include <string_view>

#include "base/char_class.h"
#include "compiler/symbol_table.h"
#include "language/code_bytes.h"

namespace zq1c {

namespace {

// A name operand may hold brackets for its index, but no other punctuation; a TAB ends
// nothing here, so it makes the operand fail.
bool is_operand_char(char c) {
    return is_ascii_letter(c) || is_ascii_digit(c) || c == '_' || c == '$' || c == '[' ||
           c == ']';
}

// A plain name: registers and variables are addressed, labels and names not yet
// defined (pass 1 enters them) stand for their value.
bool encode_name(CodePass& state, std::string_view name, Operand& out) {
    Symbol* entry = symbol_find(state.symbols, name);
    if (!entry) {
        if (state.pass != 1) return false;
        entry = symbol_add(state.symbols, name, kUnresolved, 0);
    }
    switch (entry->kind) {
    case kVariable:
    case kReadOnly: out = direct_operand(entry->value); return true;
    case kLabel:
    case kUnresolved: out = immediate_operand(entry->value); return true;
    default: return false;  // an array needs an index
    }
}

// NAME[index]: a literal index gives the element's own address, a variable or register
// index leaves the addition to the robot. The index is not checked against the size.
bool encode_element(CodePass& state, std::string_view name, std::string_view index,
                    Operand& out) {
    const Symbol* array = symbol_find(state.symbols, name);
    if (!array || array->kind != kArray) return false;
    ZInt number = 0;
    const char* end = nullptr;
    switch (parse_number(index.data(), &number, &end)) {
    case NumberResult::kOk:
        if (end != index.data() + index.size()) return false;
        out = direct_operand(
            static_cast<std::uint16_t>(array->value + static_cast<std::uint16_t>(number)));
        return true;
    case NumberResult::kTooBig: return false;
    case NumberResult::kNone: break;
    }
    const Symbol* by = symbol_find(state.symbols, index);
    if (!by || (by->kind != kVariable && by->kind != kReadOnly)) return false;
    out = indexed_operand(array->value, by->value);
    return true;
}

}  // namespace

const char* read_var_operand(CodePass& state, const char* text, Operand& out) {
    ZInt number = 0;
    const char* end = nullptr;
    switch (parse_number(text, &number, &end)) {
    case NumberResult::kOk:
        out = immediate_operand(static_cast<std::uint16_t>(number));
        return end;  // what follows the literal is the template's business
    case NumberResult::kTooBig: return nullptr;
    case NumberResult::kNone: break;
    }
    std::size_t length = 0;
    for (; text[length] != '\0' && text[length] != ' '; ++length)
        if (!is_operand_char(text[length]) || length >= limits::kMaxOperand) return nullptr;
    std::string_view operand(text, length);
    std::size_t bracket = operand.find('[');
    // The whole text is looked up, up to the operand buffer's 255 characters: the 99
    // characters of a name in an expression are no limit here.
    std::string_view name = operand.substr(0, bracket);
    bool ok = false;
    if (bracket == std::string_view::npos) {
        ok = encode_name(state, name, out);
    } else {
        std::string_view index = operand.substr(bracket + 1);
        if (index.empty() || index.back() != ']') return nullptr;
        index.remove_suffix(1);
        ok = encode_element(state, name, index, out);
    }
    return ok ? text + length : nullptr;
}

const char* read_byte_operand(const char* text, Operand& out) {
    ZInt number = 0;
    const char* end = nullptr;
    if (parse_number(text, &number, &end) != NumberResult::kOk) return nullptr;
    if (number < 0 || number > 255) return nullptr;
    out = {OperandEncoding::kByte, static_cast<std::uint16_t>(number), 0, {}};
    return end;
}

}  // namespace zq1c
