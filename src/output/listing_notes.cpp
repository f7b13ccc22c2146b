// The notes of the listing as tables: operator and stack-machine codes, and the
// register names that a pushed address stands for.
#include "output/listing_notes.h"

#include "base/code_bytes.h"

namespace zq1c {

namespace {

// Codes of the stack machine that the operator table does not hold.
struct ByteNote {
    std::uint8_t code;
    const char* note;
};
const ByteNote kStackNotes[] = {
    {stack_code::kChoose, "?:"}, {stack_code::kDup, "DUP"},  {stack_code::kRol, "ROL"},
    {stack_code::kLoad, "LOAD"}, {stack_code::kSave, "SAVE"}, {stack_code::kIndex, "[]"},
};

// Words below this are shown as pushed numbers; the registers sit at FF00 and up.
constexpr std::uint16_t kPushNoteLimit = 4096;

std::string push_note(std::uint16_t word) {
    if (word < kPushNoteLimit) return "PUSH " + std::to_string(word);
    if (char name = register_name(word)) return std::string("REG ") + name;
    return "";
}

// The prefix operators are noted in parentheses, "(-)", to tell them from the binary
// ones; the bitwise or (C1) has no note.
std::string operator_note(const OperatorCode& entry) {
    if (entry.code == 0xC1) return "";
    if (entry.code >= kFirstPrefixOperator && entry.code <= kLastPrefixOperator)
        return std::string("(") + entry.text + ")";
    return entry.text;
}

}  // namespace

bool is_text_kind(int kind) { return kind == code_byte::kSay || kind == code_byte::kTest; }

std::string expression_byte_note(std::uint8_t byte, std::uint16_t word) {
    if (byte == stack_code::kPush) return push_note(word);
    for (const OperatorCode& entry : kOperatorCodes)
        if (entry.code == byte) return operator_note(entry);
    for (const ByteNote& entry : kStackNotes)
        if (entry.code == byte) return entry.note;
    return "";
}

}  // namespace zq1c
