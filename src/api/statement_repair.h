// How the recovering compile takes an erroneous statement out of a program so that the
// compile can go on to the next error: the statement is replaced by one that compiles
// and keeps what later lines may rely on (the names it defines, the blocks it opens).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zq1c {

// One mend of a source line, and the errors that may follow from the mend itself rather
// than from the program: an error of one of these numbers after the mend is not
// reported, and the recovery stops there.
struct StatementRepair {
    bool done = false;         // false when nothing safe could be put in the statement's place
    std::string line;          // the mended line
    std::vector<int> follows;  // error numbers that the mend may cause
};

// Mends the statement of `line` that the error `number` lies in, at byte `column` (from
// 0). `in_header` tells whether the line belongs to the header section.
//   - in the header, or an include line or macro definition: the line is emptied;
//   - a label: it is removed;
//   - an assignment: its value becomes 0, so the name it defines stays defined (unless
//     the target itself is the fault: then NOP, as for any other statement);
//   - a block's header (IF(, WHILE(, }WHILE(, FOR(, ELSE, a one-line IF or ELSE): the
//     condition becomes 1, and a blank before the block's { goes, so that the block and
//     whatever follows it keep their shape;
//   - any other statement: NOP.
StatementRepair repair_statement(std::string_view line, std::size_t column, int number,
                                 bool in_header);

}  // namespace zq1c
