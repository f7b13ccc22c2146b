// The notes of expression bytes: operator texts, pushed numbers and register names.
#include "output/listing_notes.h"

#include <gtest/gtest.h>

using namespace zq1c;

// Pins the notes to literal byte values instead of the named constants, so a changed code or table
// entry shows up here. The first test covers the notes of expression bytes and the second the
// kinds of line whose text is shown as characters.
TEST(ListingNotes, ExpressionBytes) {
    struct Case {
        std::uint8_t byte;
        // Only F5 looks at the word; the other rows pass 0.
        std::uint16_t word;  // the two bytes after it
        const char* note;
    };
    // The F5 rows probe the edges: 4095 is the last word shown as a number and 4096 gets no note,
    // FEFF lies just below the first register, and FF10, FF1D and FF1F are neighbours of registers
    // that must stay without a name.
    const Case cases[] = {
        {0x80, 0, "&&"},          {0x81, 0, "||"},        {0x91, 0, "!="},
        {0x95, 0, "<="},          {0xB2, 0, "%"},         {0xC0, 0, "&"},
        {0xC1, 0, ""},            // the bitwise or has no note
        {0xC2, 0, "^"},           {0xD1, 0, "<<"},        {0xE0, 0, "(-)"},
        {0xE2, 0, "(!)"},         {0xF0, 0, "?:"},        {0xF1, 0, "DUP"},
        {0xF2, 0, "ROL"},         {0xF3, 0, "LOAD"},      {0xF4, 0, "SAVE"},
        {0xF6, 0, "[]"},          {0x40, 0, ""},          {0x00, 0, ""},
        {0xFF, 0, ""},            {0xE3, 0, ""},          {0x60, 0, ""},
        {0xF5, 0, "PUSH 0"},      {0xF5, 4095, "PUSH 4095"},
        {0xF5, 4096, ""},         {0xF5, 0x8000, ""},     {0xF5, 0xFEFF, ""},
        {0xF5, 0xFF00, "REG X"},  {0xF5, 0xFF02, "REG D"}, {0xF5, 0xFF0A, "REG A"},
        {0xF5, 0xFF0E, "REG L"},  {0xF5, 0xFF0F, "REG S"}, {0xF5, 0xFF10, ""},
        {0xF5, 0xFF1D, ""},       {0xF5, 0xFF1E, "REG H"}, {0xF5, 0xFF1F, ""},
        {0xF5, 0xFFFF, ""},
    };
    // The byte is streamed as an int, since a uint8_t would print as a character.
    for (const Case& c : cases)
        EXPECT_EQ(expression_byte_note(c.byte, c.word), c.note)
            << std::hex << "byte " << int(c.byte) << " word " << c.word;
}

TEST(ListingNotes, OnlySayAndTestShowCharacters) {
    EXPECT_TRUE(is_text_kind(0x37));   // SAY
    EXPECT_TRUE(is_text_kind(0x52));   // TEST
    EXPECT_FALSE(is_text_kind(0x66));  // TEXT
    EXPECT_FALSE(is_text_kind(0x40));
    // The listing's walk holds -1 as its kind until a first line is printed, so that value must
    // not count as text.
    EXPECT_FALSE(is_text_kind(-1));
}
