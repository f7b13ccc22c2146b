// Writing statement bytes into the code buffer within its bound, and framing expression
// code behind 40 and its one-byte length.
#include "compiler/code_emit.h"

#include <algorithm>
#include <string_view>

#include "compiler/expression.h"
#include "driver/error_report.h"
#include "language/code_bytes.h"

namespace zq1c {

namespace {

int code_limit(const CodePass& state) {
    return std::min(limits::kCodeBufferSize, static_cast<int>(state.code.capacity()));
}

// The token a bad expression stopped at, behind the text read before it. A condition's
// text is what stands inside its parentheses: with nothing read before the token, the
// opening parenthesis is what the line shows in front of it.
ErrorSubject expression_stop(std::string_view text, bool result_to_l, const ExprStop& stop) {
    if (stop.length == 0 || stop.at + stop.length > text.size()) return {};
    std::string_view lead = text.substr(0, stop.at);
    if (lead.empty() && result_to_l) lead = "(";
    return error_about_behind(lead, text.substr(stop.at, stop.length));
}

}  // namespace

void code_reserve(CodePass& state, int count, const TextNode* line) {
    if (static_cast<int>(state.code_position) + count >= code_limit(state))
        report_error(state.run, kErrTooBigCode, line);
}

void code_put_byte(CodePass& state, std::uint8_t byte) {
    // The buffer grows with the code, a byte written past its end finding the bytes
    // before it zero, as in a cleared buffer; its room is reserved, so it never moves.
    auto at = static_cast<std::size_t>(state.code_position);
    if (at >= state.code.size()) state.code.resize(at + 1);
    state.code[at] = byte;
    state.code_position = zint_add(state.code_position, 1);
}

void code_put_word(CodePass& state, std::uint16_t word) {
    code_put_byte(state, static_cast<std::uint8_t>(word & 0xFF));
    code_put_byte(state, static_cast<std::uint8_t>(word >> 8));
}

void emit_expression(CodePass& state, const char* text, bool result_to_l,
                     const TextNode* line) {
    // Compiled aside first: only code that fits its length byte and the buffer is copied.
    std::uint8_t scratch[limits::kMaxExpressionCode];
    ExprStop stop;
    int length = compile_expression(text, state.symbols, scratch, limits::kMaxExpressionCode,
                                    result_to_l, state.pass == 2, &stop);
    if (length == kExprCodeTooLong || length > limits::kMaxExpressionCode)
        report_error(state.run, kErrTooBigCode, line);
    if (length < 1) report_bad_expression(state.run, length, line, expression_stop(text, result_to_l, stop));
    code_reserve(state, length + 2, line);
    code_put_byte(state, code_byte::kExpression);
    code_put_byte(state, static_cast<std::uint8_t>(length));
    for (int i = 0; i < length; ++i) code_put_byte(state, scratch[i]);
}

}  // namespace zq1c
