// The README's error table and the explanation table say the same: every error that the
// compiler raises has its row, with the message, the typical cause and the hint of its
// entry, and no row names a number that nothing raises.
#include "language/error_explanations.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "zq1c.h"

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
std::map<int, Row> readme_rows() {
    std::ifstream in(ZQ1C_README);
    std::string line;
    std::map<int, Row> rows;
    while (std::getline(in, line) && line != "| Error | Message | Typical cause | Hint |") {
    }
    std::getline(in, line);  // the alignment row
    while (std::getline(in, line) && line.starts_with("|")) {
        std::vector<std::string> cells = cells_of(line);
        if (cells.size() != 4) {
            ADD_FAILURE() << "a row of other than four cells: " << line;
            continue;
        }
        rows[std::stoi(cells[0])] = {cells[1], cells[2], cells[3]};
    }
    return rows;
}

std::string expected_row(const zq1c::ErrorExplanation& entry) {
    return "| " + std::to_string(entry.number) + " | " + zq1c::error_message_of(entry.number) + " | " +
           entry.cause + " | " + entry.hint + " |";
}

TEST(ErrorExplanations, TheReadmeTableIsTheExplanationTable) {
    std::map<int, Row> rows = readme_rows();
    ASSERT_FALSE(rows.empty()) << "README.md has no error table";
    for (const zq1c::ErrorExplanation& entry : zq1c::error_explanations()) {
        bool raised = *entry.example != '\0';
        SCOPED_TRACE(expected_row(entry));
        auto row = rows.find(entry.number);
        ASSERT_EQ(row != rows.end(), raised);
        if (!raised) continue;
        EXPECT_EQ(row->second.message, zq1c::error_message_of(entry.number));
        EXPECT_EQ(row->second.cause, entry.cause);
        EXPECT_EQ(row->second.hint, entry.hint);
    }
}

}  // namespace
