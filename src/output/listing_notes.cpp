// The notes of the listing, read from the language's tables: operator and stack-machine
// codes, and the register names that a pushed address stands for.
#include "output/listing_notes.h"

#include "language/code_bytes.h"

namespace zq1c {

namespace {

// Words below this are shown as pushed numbers; the registers sit at FF00 and up.
constexpr std::uint16_t kPushNoteLimit = 4096;

std::string push_note(std::uint16_t word) {
    if (word < kPushNoteLimit) return "PUSH " + std::to_string(word);
    if (char name = register_name(word)) return std::string("REG ") + name;
    return "";
}

// The prefix operators are noted in parentheses, "(-)", to tell them from the binary
// ones; the bitwise or (C1) has no note.
std::string operator_note(std::uint8_t code, const char* text) {
    if (code == 0xC1) return "";
    if (is_prefix_operator(code)) return std::string("(") + text + ")";
    return text;
}

}  // namespace

bool is_text_kind(int kind) { return kind == code_byte::kSay || kind == code_byte::kTest; }

std::string expression_byte_note(std::uint8_t byte, std::uint16_t word) {
    if (byte == stack_code::kPush) return push_note(word);
    if (const char* text = operator_text(byte)) return operator_note(byte, text);
    if (const char* name = stack_code::name_of(byte)) return name;
    return "";
}

}  // namespace zq1c
