// Array definitions: DEF name[SIZE] reserves SIZE variable words; an initialiser in
// braces (or a quoted text, rewritten into braces) gives the first elements' values.
// The code is 01 (or 02), the array's address, SIZE, and for 02 the count and values.
#include <cstdint>
#include <vector>

#include "compiler/code_emit.h"
#include "compiler/operands.h"
#include "compiler/semicolon_label_split.h"
#include "compiler/statements.h"
#include "compiler/string_initialiser.h"
#include "compiler/symbol_table.h"
#include "driver/error_report.h"
#include "language/code_bytes.h"

namespace zq1c {

namespace {

constexpr std::uint8_t kDefineOpcode = code_byte::kDefine;
constexpr std::uint8_t kDefineInitialisedOpcode = code_byte::kDefineInitialised;
constexpr std::size_t kNameStart = 4;  // behind "DEF "

// Blanks, one sign, then digits up to the first other character. The value wraps at the
// build's int width instead of overflowing.
ZInt read_size(const char* text) {
    text = skip_blanks(text);
    bool negative = *text == '-';
    if (*text == '-' || *text == '+') ++text;
    std::uint64_t value = 0;
    for (; is_ascii_digit(*text); ++text)
        value = static_cast<ZUInt>(value * 10u + static_cast<unsigned>(*text - '0'));
    std::int64_t magnitude = static_cast<std::int64_t>(value);
    return zint_wrap(negative ? -magnitude : magnitude);
}

// Pass 1 enters the name, which must be new; pass 2 finds it again.
Symbol* define_array(CodePass& state, std::string_view name, const TextNode* line) {
    Symbol* entry = symbol_find(state.symbols, name);
    if (state.pass == 1) {
        if (entry) {
            report_error(state.run, kErrDuplicateDefinition, line, error_about(name));
        }
        Symbol* added = symbol_add(state.symbols, name, kArray,
                                   static_cast<std::uint16_t>(state.variable_count));
        symbol_note_origin(state.symbols, added, line);
        return added;
    }
    if (!entry) report_error(state.run, kErrInvalidArray, line);
    return entry;
}

// The element values between the braces of `list`: each element a number, a constant or
// a label, separated by commas.
std::vector<std::uint16_t> read_elements(CodePass& state, const std::string& list,
                                         ZInt size, const TextNode* line) {
    std::string inside = list.substr(1, list.size() - 2);
    std::size_t count = 1;
    for (char c : inside) count += c == ',' ? 1 : 0;
    if (static_cast<std::int64_t>(count) > size) report_error(state.run, kErrInvalidArray, line);
    std::vector<std::uint16_t> values;
    const char* cursor = inside.c_str();
    for (std::size_t i = 0; i < count; ++i) {
        cursor = skip_blanks(cursor);
        const char* start = cursor;
        while (*cursor && *cursor != ',' && !is_blank(*cursor)) ++cursor;
        std::string element(start, cursor);
        Operand value;
        const char* end = read_var_operand(state, element.c_str(), value);
        if (!end || *end || value.encoding != OperandEncoding::kImmediate)
            report_error(state.run, kErrInvalidArray, line);
        values.push_back(value.value);
        // Elements are separated by commas only: "{1 2}" is refused, not read as {1}.
        cursor = skip_blanks(cursor);
        if (i + 1 < count) {
            if (*cursor != ',') report_error(state.run, kErrInvalidArray, line);
            ++cursor;
        }
    }
    if (*cursor) report_error(state.run, kErrInvalidArray, line);
    return values;
}

// The initialiser from behind the ']' to the statement's end, as a list in braces.
std::string read_initialiser(CodePass& state, const char* rest, const TextNode* line) {
    rest = skip_blanks(rest);
    if (*rest != '=') report_error(state.run, kErrInvalidArray, line);
    std::string list = skip_blanks(rest + 1);
    if (!list.empty() && (list[0] == '\'' || list[0] == '"')) {
        std::string text = list;
        if (!rewrite_string_initialiser(text, list))
            report_error(state.run, kErrInvalidString, line);
    }
    if (list.size() < 2 || list.front() != '{' || list.back() != '}')
        report_error(state.run, kErrInvalidArray, line);
    return list;
}

// Pass 2 leaves the address bytes as pass 1 wrote them.
void emit_address(CodePass& state) {
    if (state.pass == 1)
        code_put_word(state, static_cast<std::uint16_t>(state.variable_count));
    else
        state.code_position = zint_add(state.code_position, 2);
}

}  // namespace

void compile_array_definition(CodePass& state, std::string_view found,
                              const TextNode* line) {
    char text[limits::kMaxLine + 1];
    std::string_view statement(statement_text(found, text), found.size());
    std::size_t open = statement.find('[', kNameStart);
    if (open == std::string_view::npos) report_error(state.run, kErrInvalidArray, line);
    Symbol* entry = define_array(state, statement.substr(kNameStart, open - kNameStart), line);
    std::size_t close = statement.find(']', open);
    if (close == std::string_view::npos) report_error(state.run, kErrInvalidArray, line);
    ZInt size = read_size(std::string(statement.substr(open + 1, close - open - 1)).c_str());
    // A negative size would move later variables onto this array; one above the 16-bit
    // size field would be stored as another size.
    std::int64_t words = size;
    if (words <= 0 || words > limits::kMaxArraySize) report_error(state.run, kErrInvalidArray, line);
    entry->size = static_cast<std::uint16_t>(size);
    const char* rest = statement.data() + close + 1;
    bool initialised = *rest != '\0';
    std::vector<std::uint16_t> values;
    if (initialised) values = read_elements(state, read_initialiser(state, rest, line), size, line);
    code_reserve(state, initialised ? 7 + 2 * static_cast<int>(values.size()) : 5, line);
    code_put_byte(state, initialised ? kDefineInitialisedOpcode : kDefineOpcode);
    emit_address(state);
    code_put_word(state, static_cast<std::uint16_t>(size));
    if (initialised) {
        code_put_word(state, static_cast<std::uint16_t>(values.size()));
        for (std::uint16_t value : values) code_put_word(state, value);
    }
    if (state.pass == 1) state.variable_count = zint_add(state.variable_count, size);
}

}  // namespace zq1c
