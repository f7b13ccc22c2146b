// The expression compiler: one left-to-right scan with an operator stack turns an
// assignment or a condition into postfix code for the robot's stack machine.
#include "compiler/expression.h"

#include <array>
#include <string_view>

#include "compiler/expression_operators.h"
#include "compiler/operands.h"
#include "compiler/symbol_table.h"
#include "language/code_bytes.h"

namespace zq1c {

namespace {

using namespace operator_code;

enum class ScanState {
    kOperand,        // an operand or a prefix operator is expected
    kAfterVariable,  // an array, variable or register was read: an index may follow
    kAfterValue,     // a literal, label or name not yet defined was read
    kAfterBracket,   // a ")" or "]" was read
};

constexpr int kContinue = 0;
constexpr int kFinished = 1;

bool is_marker(std::uint8_t code) { return code == kParenMarker || code == kBracketMarker; }

class ExpressionCompiler {
public:
    ExpressionCompiler(const char* text, SymbolTable& symbols, std::uint8_t* out, int capacity,
                       bool second_pass)
        : text_(text), symbols_(symbols), out_(out), capacity_(capacity),
          second_pass_(second_pass) {}

    const ExprStop& stop() const { return stop_; }

    int run(bool result_to_l) {
        assigning_ = result_to_l;
        if (result_to_l) {
            if (int error = emit_push(register_page::kL)) return error;
            if (int error = push_operator(kAssign)) return error;
        }
        for (int steps = 1;; ++steps) {
            if (steps > limits::kExpressionSteps) return fail_at(kExprBigLoop, pos_, 0);
            int result = state_ == ScanState::kOperand ? read_operand() : read_after_operand();
            if (result == kFinished) return count_;
            if (result != kContinue) return result;
        }
    }

private:
    // An error, and the token of the text that caused it.
    int fail_at(int error, std::size_t at, std::size_t length) {
        stop_ = {at, length};
        return error;
    }

    void note_token(std::size_t at, std::size_t length) {
        token_at_ = at;
        token_length_ = length;
    }

    // What stands where an operator is due: a whole name or literal, else one character.
    std::size_t stray_length() const {
        if (int length = scan_name(text_ + pos_)) return static_cast<std::size_t>(length);
        ZInt number = 0;
        const char* end = nullptr;
        if (parse_number(text_ + pos_, &number, &end) != NumberResult::kNone && end > text_ + pos_)
            return static_cast<std::size_t>(end - (text_ + pos_));
        return 1;
    }

    // Each emitter refuses, rather than writes, a byte past the caller's capacity.
    int emit(std::uint8_t byte) {
        if (count_ >= capacity_) return kExprCodeTooLong;
        out_[count_++] = byte;
        return kContinue;
    }

    int emit_push(std::uint16_t value) {
        if (capacity_ - count_ < 3) return kExprCodeTooLong;
        out_[count_++] = stack_code::kPush;
        out_[count_++] = static_cast<std::uint8_t>(value & 0xFF);
        out_[count_++] = static_cast<std::uint8_t>(value >> 8);
        return kContinue;
    }

    int emit_load() {
        last_load_ = count_;
        return emit(stack_code::kLoad);
    }

    // The last place of the stack is never filled. Each entry keeps where its token
    // stands, for an error that it causes when it is written or met later.
    int push_operator(std::uint8_t code) {
        if (depth_ + 1 >= limits::kOperatorStackSize)
            return fail_at(kExprFullStack, token_at_, token_length_);
        where_[static_cast<std::size_t>(depth_)] = token_at_;
        stack_[static_cast<std::size_t>(depth_++)] = code;
        return kContinue;
    }

    // Pops the top entry; `where` receives where its token stands.
    std::uint8_t pop_operator(std::size_t& where) {
        --depth_;
        where = where_[static_cast<std::size_t>(depth_)];
        return stack_[static_cast<std::size_t>(depth_)];
    }

    // Writes a popped operator. The address-of operator writes nothing: it takes back
    // the LOAD just written, which leaves the operand's address; without such a LOAD
    // (a literal, say) there is no address to take. Only a byte written as LOAD counts,
    // never an operand byte of PUSH that happens to equal it.
    int write_operator(std::uint8_t code, std::size_t where) {
        if (code == kAssign) return emit(stack_code::kSave);
        if (code != kAddressOf) return emit(code);
        if (count_ == 0 || last_load_ != count_ - 1) return fail_at(kExprCodeError, where, 1);
        --count_;
        last_load_ = -1;
        return kContinue;
    }

    int read_operand() {
        std::uint8_t unary = 0;
        if (read_unary_operator(text_ + pos_, &unary)) {
            note_token(pos_++, 1);
            return unary == kUnaryPlus ? kContinue : push_operator(unary);
        }
        if (int length = scan_name(text_ + pos_)) return read_name(length);
        ZInt number = 0;
        const char* end = nullptr;
        switch (parse_number(text_ + pos_, &number, &end)) {
        case NumberResult::kOk:
            note_token(pos_, static_cast<std::size_t>(end - text_) - pos_);
            pos_ = static_cast<std::size_t>(end - text_);
            state_ = ScanState::kAfterValue;
            return emit_push(static_cast<std::uint16_t>(number));
        case NumberResult::kTooBig:
            return fail_at(kExprInvalidSymbol, pos_, static_cast<std::size_t>(end - text_) - pos_);
        case NumberResult::kNone: break;
        }
        // A text that ends where an operand is due: the token in front of the end is
        // what is left without its operand.
        if (text_[pos_] == '\0') return fail_at(kExprInvalidSymbol, token_at_, token_length_);
        if (text_[pos_] != '(') return fail_at(kExprInvalidSymbol, pos_, 1);
        note_token(pos_++, 1);
        return push_operator(kParenMarker);
    }

    // A name pushes its value (an address for arrays, variables and registers). The
    // address is loaded unless it is the target of an assignment (the first operand,
    // before anything is stacked) or an array about to be indexed.
    int read_name(int length) {
        auto size = static_cast<std::size_t>(length);
        if (length > limits::kMaxName) return fail_at(kExprInvalidSymbol, pos_, size);
        std::string_view name(text_ + pos_, size);
        note_token(pos_, size);
        pos_ += size;
        Symbol* entry = symbol_find(symbols_, name);
        if (!entry) {
            if (second_pass_) return fail_at(kExprUnknownVariable, token_at_, size);
            entry = symbol_add(symbols_, name, kUnresolved, 0);  // perhaps a label further down
        }
        if (int error = emit_push(entry->value)) return error;
        bool addressed = entry->kind < kLabel;
        state_ = addressed ? ScanState::kAfterVariable : ScanState::kAfterValue;
        if (addressed && (depth_ > 0 || assigning_) && text_[pos_] != '[') return emit_load();
        return kContinue;
    }

    int read_after_operand() {
        char c = text_[pos_];
        if (c == '[' && state_ == ScanState::kAfterVariable) {
            note_token(pos_++, 1);
            state_ = ScanState::kOperand;
            return push_operator(kBracketMarker);
        }
        if (c == ']') {
            if (int error = close_bracket(kBracketMarker)) return error;
            if (int error = emit(stack_code::kIndex)) return error;
            if (depth_ > 0 || assigning_)
                if (int error = emit_load()) return error;
            return kContinue;
        }
        if (c == ')') return close_bracket(kParenMarker);
        return read_binary();
    }

    // Writes the operators down to the bracket's own marker. A missing marker, the other
    // kind of marker, or an assignment inside the brackets is refused, so that neither a
    // marker nor a bare "=" ever reaches the code.
    int close_bracket(std::uint8_t marker) {
        note_token(pos_, 1);
        bool assignment_inside = false;
        for (;;) {
            if (depth_ == 0) return fail_at(kExprEmptyStack, pos_, 1);
            std::size_t where = 0;
            std::uint8_t top = pop_operator(where);
            if (top == marker) break;
            if (is_marker(top)) return fail_at(kExprEmptyStack, pos_, 1);
            if (top == kAssign) {
                assignment_inside = true;
                continue;
            }
            if (int error = write_operator(top, where)) return error;
        }
        if (assignment_inside) return fail_at(kExprOperator, pos_, 1);
        ++pos_;
        state_ = ScanState::kAfterBracket;
        return kContinue;
    }

    // A binary operator pops at most one entry of its class or above; at the end of the
    // text each turn writes one more entry until the stack is empty.
    int read_binary() {
        bool ended = text_[pos_] == '\0';
        OperatorToken token;
        if (!ended) {
            if (!read_binary_operator(text_ + pos_, &token)) return fail_at(kExprOperator, pos_, stray_length());
            note_token(pos_, static_cast<std::size_t>(token.length));
            pos_ += static_cast<std::size_t>(token.length);
        }
        if (depth_ > 0 &&
            (ended || operator_precedence(stack_[depth_ - 1]) >= operator_precedence(token.code))) {
            std::size_t where = 0;
            std::uint8_t top = pop_operator(where);
            if (is_marker(top)) return fail_at(kExprEmptyStack, where, 1);  // a bracket never closed
            if (int error = write_operator(top, where)) return error;
        }
        if (ended) return depth_ == 0 ? kFinished : kContinue;
        state_ = ScanState::kOperand;
        if (token.code == kQuestion) return kContinue;  // "?" only closes a pending ":"
        if (token.code == kAssign) assigning_ = true;
        return push_operator(token.code);
    }

    const char* text_;
    SymbolTable& symbols_;
    std::uint8_t* out_;
    int capacity_;
    bool second_pass_;
    std::size_t pos_ = 0;
    int count_ = 0;
    int last_load_ = -1;
    bool assigning_ = false;
    ScanState state_ = ScanState::kOperand;
    std::array<std::uint8_t, limits::kOperatorStackSize> stack_{};
    std::array<std::size_t, limits::kOperatorStackSize> where_{};
    int depth_ = 0;
    // The last token read, and where the text went wrong.
    std::size_t token_at_ = 0;
    std::size_t token_length_ = 0;
    ExprStop stop_;
};

}  // namespace

int compile_expression(const char* text, SymbolTable& symbols, std::uint8_t* out, int capacity,
                       bool result_to_l, bool second_pass, ExprStop* stop) {
    ExpressionCompiler compiler(text, symbols, out, capacity, second_pass);
    int result = compiler.run(result_to_l);
    if (stop && result < 0) *stop = compiler.stop();
    return result;
}

}  // namespace zq1c
