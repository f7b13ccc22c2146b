// The command table, one row per command form, in matching order, and the texts derived
// from a row.
#include "language/command_table.h"

#include "language/code_bytes.h"

namespace zq1c {

namespace {
constexpr OperandKind Var = OperandKind::kVar;
constexpr OperandKind aVar = OperandKind::kAVar;
constexpr OperandKind Byte = OperandKind::kByte;
constexpr OperandKind Str = OperandKind::kStr;
constexpr OperandKind ZeroByte = OperandKind::kZeroByte;
constexpr OperandKind ZeroVar = OperandKind::kZeroVar;
}  // namespace

// A line is matched against the rows in this order; the first that takes the whole line
// wins.
const CommandRow kCommandRows[] = {
    {"NOP", 0x00, {}},
    {"ACT", 0x3A, {Var}},
    {"CALL", 0x44, {Var}},
    {"CLEAR", 0x74, {Var, Var}},
    {"COLOR", 0x68, {Var}},
    {"COMMAND", 0x7F, {Var}},
    {"COPYP", 0x70, {aVar, aVar}},
    {"DUMP", 0x3F, {ZeroByte, Byte}},  // DUMP Byte is DUMP 0 Byte
    {"DUMP", 0x3F, {Byte, Byte}},
    {"FILL", 0x65, {Var, Var}},
    {"GOTO", 0x43, {Var}},
    {"IFY", 0x41, {Var, Var}},
    {"IFN", 0x42, {Var, Var}},
    {"LEFT", 0x35, {}},
    {"PIXEL", 0x64, {Var, Var}},
    {"PLANE", 0x67, {Var}},
    {"POP", 0x63, {}},
    {"PUSH", 0x73, {}},
    {"RADAR", 0x3C, {Var}},
    {"RECV", 0x62, {aVar}},
    {"RECVP", 0x72, {aVar}},
    {"RET", 0x33, {}},
    {"RIGHT", 0x36, {}},
    {"SAY", code_byte::kSay, {Str}},
    {"SELECT", 0x69, {Var, Var}},
    {"SEND", 0x61, {Var, Var}},
    {"SEND", 0x61, {Var, ZeroVar}},  // SEND Var is SEND Var 0
    {"SENDP", 0x71, {aVar, Var}},
    {"SENDP", 0x71, {aVar, ZeroVar}},  // SENDP aVar is SENDP aVar 0
    {"SET", 0x6A, {Var, Var}},
    {"SET", 0x6A, {Var, ZeroVar}},  // SET Var is SET Var 0
    {"SHOT", 0x60, {aVar}},
    {"SPY", 0x3B, {}},
    {"STEP", 0x34, {}},
    {"TEST", code_byte::kTest, {Str}},
    {"TEXT", code_byte::kText, {Str}},
    {"END", code_byte::kEnd, {}},  // ends the table
};

constinit const std::span<const CommandRow> kCommandTable{kCommandRows};

int written_operand_count(const CommandRow& row) {
    int count = 0;
    for (OperandKind kind : row.operands) count += is_written(kind);
    return count;
}

bool is_command_name(std::string_view word) {
    for (const CommandRow& row : kCommandTable) {
        if (is_end(row)) break;
        if (row.name == word) return true;
    }
    return false;
}

const char* operand_kind_name(OperandKind kind) {
    switch (kind) {
    case OperandKind::kVar: return "Var";
    case OperandKind::kAVar: return "aVar";
    case OperandKind::kByte: return "Byte";
    case OperandKind::kStr: return "\"Str\"";
    case OperandKind::kZeroByte:
    case OperandKind::kZeroVar: break;
    }
    return "";
}

namespace {
std::string form_text(const CommandRow& row, std::string_view separator) {
    std::string out = row.name;
    for (OperandKind kind : row.operands) {
        if (!is_written(kind)) continue;
        out += separator;
        out += operand_kind_name(kind);
    }
    return out;
}
}  // namespace

std::string command_usage_text(const CommandRow& row) { return form_text(row, " \t"); }

std::string command_form_text(const CommandRow& row) { return form_text(row, " "); }

}  // namespace zq1c
