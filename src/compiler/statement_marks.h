// What decides a statement's kind, taken in one look at it: whether it holds a brace, an
// '=', a '"' or a ':'. Each character's mark comes from a table and the marks are gathered
// without a branch, as the statements of a large program are many.
#pragma once

#include <string_view>

namespace zq1c {

namespace statement_mark {
enum : unsigned char { kBrace = 1, kEquals = 2, kQuote = 4, kColon = 8 };

struct Table {
    unsigned char bits[256] = {};
    constexpr Table() {
        bits[static_cast<unsigned char>('{')] = kBrace;
        bits[static_cast<unsigned char>('}')] = kBrace;
        bits[static_cast<unsigned char>('=')] = kEquals;
        bits[static_cast<unsigned char>('"')] = kQuote;
        bits[static_cast<unsigned char>(':')] = kColon;
    }
};
inline constexpr Table kTable{};
}  // namespace statement_mark

class StatementMarks {
public:
    explicit StatementMarks(std::string_view statement) {
        for (char c : statement) bits_ |= statement_mark::kTable.bits[static_cast<unsigned char>(c)];
    }
    bool brace() const { return bits_ & statement_mark::kBrace; }
    bool equals() const { return bits_ & statement_mark::kEquals; }
    bool quote() const { return bits_ & statement_mark::kQuote; }
    bool colon() const { return bits_ & statement_mark::kColon; }

private:
    unsigned bits_ = 0;
};

}  // namespace zq1c
