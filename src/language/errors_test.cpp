// The one table of errors: every number in its place with its message, the reserved
// numbers, names that tell the errors apart; and the documentation's error table, which says the
// same: every error that the compiler raises has its row, with the message, the typical
// cause and the hint of its entry, and no row names a number that nothing raises.
#include "language/errors.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>


namespace {

struct Row {
    std::string message, cause, hint;
};

std::vector<std::string> cells_of(const std::string& line) {
    std::vector<std::string> cells;
    std::string cell;
    for (std::size_t i = 1; i < line.size(); ++i) {
        if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == '|') {
            cell += '|';
            ++i;
        } else if (line[i] == '|') {
            std::size_t first = cell.find_first_not_of(' ');
            cells.push_back(first == std::string::npos
                                ? std::string()
                                : cell.substr(first, cell.find_last_not_of(' ') - first + 1));
            cell.clear();
        } else {
            cell += line[i];
        }
    }
    return cells;
}

// The rows of the table under the heading line "| Error | Message | Typical cause | Hint |".
std::map<unsigned, Row> readme_rows() {
    std::ifstream in(ZQ1C_ERROR_TABLE_PAGE);
    std::string line;
    std::map<unsigned, Row> rows;
    while (std::getline(in, line) && line != "| Error | Message | Typical cause | Hint |") {
    }
    std::getline(in, line);  // the alignment row
    while (std::getline(in, line) && line.starts_with("|")) {
        std::vector<std::string> cells = cells_of(line);
        if (cells.size() != 4) {
            ADD_FAILURE() << "a row of other than four cells: " << line;
            continue;
        }
        rows[static_cast<unsigned>(std::stoi(cells[0]))] = {cells[1], cells[2], cells[3]};
    }
    return rows;
}

std::string expected_row(const zq1c::ErrorEntry& entry) {
    return "| " + std::to_string(entry.number) + " | " + entry.message + " | " + entry.cause + " | " +
           entry.hint + " |";
}

TEST(ErrorTable, EveryNumberHasItsMessage) {
    const char* const expected[] = {
        "Out of memory", "Can't open file", "Illegal extention", "Too big name", "Syntax error",
        "Quotation is expected", "Duplicate definition", "Unknown command after START",
        "Unknown command before START", "Too many vars", "Unknown name", "Out of index",
        "Variable is read only", "Command after END", "END is expected", "Bad file format",
        "Too many lines", "Unknown label", "Unknown error", "Unknown error", "Unknown error",
        "Unknown error", "Bad including file", "Bad macro definition",
        "Duplicate macro definition", "Unknown macros used", "Preprocessor error",
        "Useless { or }", "Bad ELSE using", "Bad IF construction", "ROBOT name is needed",
        "AUTHOR name is needed", "IMAGE is not full", "Bad expression", "Array is not defined",
        "Invalid array definition", "Too big code", "Numbers of { and } are not equal",
        "Invalid string definition", "Duplicated label",
    };
    ASSERT_EQ(zq1c::error_table().size(), std::size(expected));
    for (unsigned code = 0; code < 40; ++code) {
        EXPECT_EQ(zq1c::error_table()[code].number, code);
        EXPECT_STREQ(zq1c::error_message(code), expected[code]) << code;
    }
    for (unsigned code : {40u, 41u, 1000u, 0xFFFFFFFFu}) {
        EXPECT_STREQ(zq1c::error_message(code), "Unknown error") << code;
        EXPECT_EQ(zq1c::find_error(code), nullptr) << code;
    }
}

// The codes that keep a message but that no path raises; every one that a path raises
// (3, 12 and 17 sit between them) is not reserved, nor is a number without a message.
TEST(ErrorTable, ReservedCodesAreTheSevenThatNothingRaises) {
    const std::set<unsigned> reserved = {9, 10, 11, 13, 14, 15, 16};
    for (unsigned code = 0; code <= 41; ++code)
        EXPECT_EQ(zq1c::is_reserved_error(code), reserved.count(code) == 1) << code;
}

// Every error has a name of its own, and the numbers without an error have none.
TEST(ErrorTable, NamesTellTheErrorsApart) {
    std::set<std::string> names;
    for (const zq1c::ErrorEntry& entry : zq1c::error_table()) {
        bool no_error = entry.number >= 18 && entry.number <= 21;
        EXPECT_EQ(*entry.name == '\0', no_error) << entry.number;
        if (!no_error) EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
    }
}

TEST(ErrorTable, TheReadmeTableIsTheErrorTable) {
    std::map<unsigned, Row> rows = readme_rows();
    ASSERT_FALSE(rows.empty()) << "docs/reference/errors-table.md has no error table";
    for (const zq1c::ErrorEntry& entry : zq1c::error_table()) {
        bool raised = *entry.example != '\0';
        SCOPED_TRACE(expected_row(entry));
        auto row = rows.find(entry.number);
        ASSERT_EQ(row != rows.end(), raised);
        if (!raised) continue;
        EXPECT_EQ(row->second.message, entry.message);
        EXPECT_EQ(row->second.cause, entry.cause);
        EXPECT_EQ(row->second.hint, entry.hint);
    }
}

}  // namespace
