// Tests of the character classes: the edges of each range, bytes from 0x80 on (never a
// letter or digit, whatever the locale), and upper-casing of whole texts.
#include "base/char_class.h"

#include <gtest/gtest.h>

using namespace zq1c;

namespace {

TEST(CharClass, EachByteAtTheEdgesOfTheRanges) {
    struct Case {
        char c;
        bool letter, digit, identifier;
        int hex, upper_hex;  // -1: no hexadecimal digit
        char upper;
    } cases[] = {
        {'/', false, false, false, -1, -1, '/'},  {'0', false, true, true, 0, 0, '0'},
        {'9', false, true, true, 9, 9, '9'},      {':', false, false, false, -1, -1, ':'},
        {'@', false, false, false, -1, -1, '@'},  {'A', true, false, true, 10, 10, 'A'},
        {'F', true, false, true, 15, 15, 'F'},    {'G', true, false, true, -1, -1, 'G'},
        {'Z', true, false, true, -1, -1, 'Z'},    {'[', false, false, false, -1, -1, '['},
        {'`', false, false, false, -1, -1, '`'},  {'a', true, false, true, 10, -1, 'A'},
        {'f', true, false, true, 15, -1, 'F'},    {'g', true, false, true, -1, -1, 'G'},
        {'z', true, false, true, -1, -1, 'Z'},    {'{', false, false, false, -1, -1, '{'},
        {'_', false, false, true, -1, -1, '_'},   {'$', false, false, true, -1, -1, '$'},
        {' ', false, false, false, -1, -1, ' '},  {'\0', false, false, false, -1, -1, '\0'},
        // Latin-1 letters and their UTF-8 bytes are no letters of the language.
        {'\xC1', false, false, false, -1, -1, '\xC1'},
        {'\xE1', false, false, false, -1, -1, '\xE1'},
        {'\xFF', false, false, false, -1, -1, '\xFF'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(static_cast<unsigned char>(c.c)));
        EXPECT_EQ(is_ascii_letter(c.c), c.letter);
        EXPECT_EQ(is_ascii_digit(c.c), c.digit);
        EXPECT_EQ(is_identifier_char(c.c), c.identifier);
        EXPECT_EQ(hex_digit_value(c.c), c.hex);
        EXPECT_EQ(is_hex_digit(c.c), c.hex >= 0);
        EXPECT_EQ(upper_hex_digit_value(c.c), c.upper_hex);
        EXPECT_EQ(ascii_upper(c.c), c.upper);
    }
}

TEST(CharClass, UpperCasedChangesOnlySmallLetters) {
    EXPECT_EQ(upper_cased("robot.zq1"), "ROBOT.ZQ1");
    EXPECT_EQ(upper_cased("Mixed_$ 09 `{@["), "MIXED_$ 09 `{@[");
    EXPECT_EQ(upper_cased(std::string_view("a\0b\xE4", 4)), std::string_view("A\0B\xE4", 4));
    EXPECT_EQ(upper_cased(""), "");
}

}  // namespace
