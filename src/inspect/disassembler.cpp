// The disassembler: one statement at a time, from its opening byte.
#include "inspect/disassembler.h"

#include <algorithm>
#include <string>

#include "inspect/byte_cursor.h"
#include "inspect/hex_text.h"
#include "language/code_bytes.h"
#include "language/operand.h"

using namespace zq1c;

namespace inspect {
namespace {

// Cuts a run of robot code into Statement records, front to back, each decoded from its opening
// byte. disassemble drives one ByteCursor through the code, and read_statement picks the reader:
// definitions, copies and expressions have their own opcodes, and other bytes go to the command
// table. The readers share the cursor and leave it just behind what they decoded, so the distance
// moved is the statement's length. Bytes that do not fit raise a Refusal, which read_command uses
// to try a command's next form and disassemble turns into the Problem that ends the pass.
Operand read_var(ByteCursor& in) {
    std::size_t at = in.offset();
    Operand operand;
    std::uint8_t type = in.byte("an operand");
    switch (type) {
    case kImmediate: operand.encoding = OperandEncoding::kImmediate; break;
    case kDirect: operand.encoding = OperandEncoding::kDirect; break;
    case kIndexed: operand.encoding = OperandEncoding::kIndexed; break;
    default: refuse(at, "unknown code byte " + hex2(type) + " where an operand type belongs");
    }
    // An immediate or direct operand takes three bytes, the type and one word; an indexed one
    // takes five, with the index word behind the value.
    operand.value = in.word("an operand");
    if (operand.encoding == OperandEncoding::kIndexed) operand.index = in.word("an operand");
    return operand;
}

Operand read_operand(ByteCursor& in, OperandKind kind) {
    Operand operand;
    switch (kind) {
    case OperandKind::kByte:
        operand.encoding = OperandEncoding::kByte;
        operand.value = in.byte("a Byte operand");
        return operand;
    case OperandKind::kStr:
        operand.encoding = OperandEncoding::kString;
        operand.text = in.text("the text of a Str operand");
        return operand;
    // The other kinds share one layout, so the encoding comes from the type byte in the code and
    // not from the row.
    default: return read_var(in);
    }
}

// True when the next bytes are `expected`, taken one at a time.
bool read_literal(ByteCursor& in, const Operand& expected) {
    bool same = true;
    // The lambda is called for each expected byte and cannot stop the encoder, so `same` guards
    // the cursor: after a mismatch or the end of the code nothing more is read. A mismatching byte
    // has been consumed by then, so the caller has to seek back.
    encode_operand(expected, [&](std::uint8_t byte) {
        if (same && (in.at_end() || in.byte("a command") != byte)) same = false;
    });
    return same;
}

// Decodes the bytes behind the opcode by one row; false when an implied operand of the
// row is not the 0 it stands for.
bool read_by_row(ByteCursor& in, const CommandRow& row, Statement& statement) {
    // read_command hands the same statement to one form after another, so operands left by a form
    // that failed half way are dropped here.
    statement.operands.clear();
    for (OperandKind kind : row.operands) {
        if (kind == OperandKind::kZeroByte) {
            if (!read_literal(in, {OperandEncoding::kByte, 0, 0, {}})) return false;
        } else if (kind == OperandKind::kZeroVar) {
            if (!read_literal(in, immediate_operand(0))) return false;
        } else {
            statement.operands.push_back(read_operand(in, kind));
        }
    }
    return true;
}

// The rows that begin with `opcode`, fewest operands first: SEND X 0 is shown as the
// SEND X that writes the same bytes.
std::vector<const CommandRow*> rows_for(std::uint8_t opcode) {
    std::vector<const CommandRow*> rows;
    for (const CommandRow& row : kCommandTable)
        if (row.opcode == opcode) rows.push_back(&row);
    // The stable sort keeps the table's order among rows with equally many written operands, so
    // the earlier row is tried first.
    std::stable_sort(rows.begin(), rows.end(), [](const CommandRow* a, const CommandRow* b) {
        return written_operand_count(*a) < written_operand_count(*b);
    });
    return rows;
}

// Tries the shorter forms first; a form that does not fit is passed over, and only the
// fullest form's refusal is reported.
void read_command(ByteCursor& in, std::uint8_t opcode, Statement& statement) {
    std::vector<const CommandRow*> rows = rows_for(opcode);
    // The opcode has already been read, so its own file offset is one back.
    if (rows.empty()) refuse(in.offset() - 1, "unknown code byte " + hex2(opcode));
    std::size_t start = in.position();
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        // Each try starts right behind the opcode, wherever the form before it stopped.
        in.seek(start);
        try {
            if (read_by_row(in, *rows[i], statement)) {
                statement.row = rows[i];
                return;
            }
        } catch (const Refusal&) {
        }
    }
    in.seek(start);
    // This last try stands outside the try block, so its Refusal travels on to disassemble and is
    // the one reported.
    if (!read_by_row(in, *rows.back(), statement))
        refuse(in.offset() - 1, "the bytes behind " + hex2(opcode) + " fit no form of the command");
    statement.row = rows.back();
}

// Both forms begin with an address word and a size word; the initialised one goes on with a count
// word and that many value words.
void read_define(ByteCursor& in, bool initialised, Statement& statement) {
    statement.kind = initialised ? StatementKind::kDefineInitialised : StatementKind::kDefine;
    statement.array_address = in.word("an array definition");
    statement.array_size = in.word("an array definition");
    if (!initialised) return;
    std::uint16_t count = in.word("an array definition");
    // The whole list must lie in the code before a value is read.
    in.take(std::size_t{count} * 2, "the values of an array definition");
    // take has moved the cursor behind the list, so it steps back by the same distance and reads
    // word by word: for three values 6 bytes forward, 6 back, then 6 forward again.
    in.seek(in.position() - std::size_t{count} * 2);
    for (std::uint16_t i = 0; i < count; ++i) statement.values.push_back(in.word("a value"));
}

// Checks the shape of the stack code without evaluating it: every byte must be a known code, apart
// from the two data bytes behind each PUSH. The bytes are then kept raw, without the length byte.
void read_expression(ByteCursor& in, Statement& statement) {
    statement.kind = StatementKind::kExpression;
    // Taken before the length byte is read, so that a refusal points at that byte.
    std::size_t length_at = in.offset();
    std::uint8_t length = in.byte("the length byte of an expression");
    if (in.left() < length)
        refuse(length_at, "the length byte " + std::to_string(length) +
                              " of an expression runs past the end of the code");
    std::size_t start = in.offset();
    ByteSpan code = in.take(length, "an expression");
    for (std::size_t i = 0; i < code.size(); ++i) {
        if (!is_stack_code(code[i]))
            refuse(start + i, "unknown code byte " + hex2(code[i]) + " in an expression");
        if (code[i] == stack_code::kPush) {
            // A PUSH needs three bytes, its code and a word. Since i is below the size, the
            // subtraction cannot wrap.
            if (code.size() - i < 3)
                refuse(start + i, "a PUSH runs past the end of its expression");
            // Skips the pushed word, whose bytes may have any value and must not be tested as
            // codes. With the loop's own step, a PUSH at 0 leads to the code at 3.
            i += 2;
        }
    }
    statement.stack_code.assign(code.begin(), code.end());
}

Statement read_statement(ByteCursor& in) {
    Statement statement;
    std::size_t start = in.position();
    // The address counts from the start of the code, while the offsets in refusals count from the
    // start of the file.
    statement.address = static_cast<std::uint16_t>(start);
    std::uint8_t opcode = in.byte("a statement");
    switch (opcode) {
    case code_byte::kDefine: read_define(in, false, statement); break;
    case code_byte::kDefineInitialised: read_define(in, true, statement); break;
    case code_byte::kAssign:
        statement.kind = StatementKind::kCopy;
        statement.operands.push_back(read_var(in));
        statement.operands.push_back(read_var(in));
        break;
    case code_byte::kExpression: read_expression(in, statement); break;
    default: read_command(in, opcode, statement); break;
    }
    statement.length = static_cast<std::uint16_t>(in.position() - start);
    return statement;
}

}  // namespace

bool is_stack_code(std::uint8_t byte) {
    return stack_code::name_of(byte) || operator_text(byte);
}

std::optional<Problem> disassemble(ByteSpan code, std::size_t code_offset,
                                   std::vector<Statement>& out) {
    ByteCursor in(code, code_offset, "code");
    // Declared outside the try block so that the handler can still name the statement that was
    // being read.
    std::size_t start = 0;
    try {
        while (!in.at_end()) {
            start = in.position();
            // The statement is added only once it has been read whole, so a refused one leaves no
            // half-filled entry in `out`.
            out.push_back(read_statement(in));
            out.back().raw.assign(code.begin() + static_cast<std::ptrdiff_t>(start),
                                  code.begin() + static_cast<std::ptrdiff_t>(in.position()));
        }
    } catch (const Refusal& refusal) {
        Problem problem = refusal.problem;
        // The message gains the statement's code address; the rest of the Problem stays as the
        // reader raised it.
        problem.message = "the statement at code address " + hex4(static_cast<unsigned>(start)) +
                          ": " + problem.message;
        return problem;
    }
    return std::nullopt;
}

}  // namespace inspect
