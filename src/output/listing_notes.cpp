// The notes of the listing as tables: operator and stack-machine codes, and the
// register names that a pushed address stands for.
#include "output/listing_notes.h"

#include <iterator>

namespace {

struct ByteNote {
    std::uint8_t code;
    const char* note;
};

// 0xC1, the bitwise or, has no note; 0xF5 (PUSH) is decoded with its operand.
const ByteNote kByteNotes[] = {
    {0x80, "&&"},  {0x81, "||"},  {0x90, "=="},  {0x91, "!="},   {0x92, ">"},
    {0x93, "<"},   {0x94, ">="},  {0x95, "<="},  {0xA0, "+"},    {0xA1, "-"},
    {0xB0, "*"},   {0xB1, "/"},   {0xB2, "%"},   {0xC0, "&"},    {0xC2, "^"},
    {0xD0, ">>"},  {0xD1, "<<"},  {0xE0, "(-)"}, {0xE1, "(~)"},  {0xE2, "(!)"},
    {0xF0, "?:"},  {0xF1, "DUP"}, {0xF2, "ROL"}, {0xF3, "LOAD"}, {0xF4, "SAVE"},
    {0xF6, "[]"},
};

constexpr std::uint8_t kPush = 0xF5;
// Words below this are shown as pushed numbers; the registers sit at FF00 and up.
constexpr std::uint16_t kPushNoteLimit = 4096;
constexpr std::uint16_t kFirstRegister = 0xFF00;
constexpr char kRegisterNames[] = "XYDNKRTEMIABCPLS";  // FF00 to FF0F
constexpr std::uint16_t kRegisterH = 0xFF1E;

std::string push_note(std::uint16_t word) {
    if (word < kPushNoteLimit) return "PUSH " + std::to_string(word);
    unsigned slot = static_cast<unsigned>(word - kFirstRegister);
    if (word >= kFirstRegister && slot < std::size(kRegisterNames) - 1)
        return std::string("REG ") + kRegisterNames[slot];
    if (word == kRegisterH) return "REG H";
    return "";
}

}  // namespace

bool is_text_kind(int kind) { return kind == kKindSay || kind == kKindTest; }

std::string expression_byte_note(std::uint8_t byte, std::uint16_t word) {
    if (byte == kPush) return push_note(word);
    for (const ByteNote& entry : kByteNotes)
        if (entry.code == byte) return entry.note;
    return "";
}
