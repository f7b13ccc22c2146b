// The scanner held against the preprocessor itself: on every line of the example robots
// and of a corpus of generated programs, the code the scanner reads before a comment,
// the upper-casing and the statements it cuts must be the preprocessor's own.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/char_class.h"
#include "base/limits.h"
#include "preproc/brace_statement_split.h"
#include "preproc/case_folding.h"
#include "preproc/comments.h"
#include "syntax/line_scanner.h"
#include "syntax/statements.h"

namespace zq1c::syntax {
namespace {

std::vector<std::string> lines_of(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::vector<std::string> out;
    std::string line;
    std::istringstream text(bytes.str());
    while (std::getline(text, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        out.push_back(line);
    }
    return out;
}

std::vector<std::string> corpus() {
    std::vector<std::string> out = lines_of(std::filesystem::path(ZQ1C_SOURCE_DIR) / "syntax/testdata/generated_lines.txt");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ZQ1C_EXAMPLES_DIR)) {
        if (!entry.is_regular_file()) continue;
        for (std::string& line : lines_of(entry.path())) out.push_back(std::move(line));
    }
    return out;
}

// The line as the translator holds it: comment removed, then upper-cased.
std::string preprocessor_code(const std::string& line) {
    std::vector<char> buffer(line.begin(), line.end());
    buffer.push_back('\0');
    std::size_t length = strip_comment(buffer.data());
    fold_case(buffer.data(), length);
    return std::string(buffer.data(), length);
}

// The translator's walk over one line: blanks skipped, a FOR( header prepared, the
// statement split off; a one-line IF(...) or ELSE goes on in the rest of its own
// statement, a macro definition takes the rest of the line.
std::vector<std::string> preprocessor_statements(std::string text) {
    std::vector<std::string> out;
    std::string scan = text;
    std::size_t pos = 0, for_at = std::string::npos;
    while (pos < scan.size()) {
        pos = skip_blanks(scan, pos);
        if (for_at == std::string::npos || for_at < pos) for_at = prepare_for_header(scan.data(), scan.size(), pos);
        std::string statement(split_statement(scan, pos));
        if (!statement.empty() && statement[0] == '@' && is_macro_definition(statement)) {
            std::size_t at = text.find(statement.substr(0, statement.size()));
            out.push_back(text.substr(at == std::string::npos ? 0 : at));
            break;
        }
        out.push_back(statement);
        std::size_t rest = std::string::npos;
        if (starts_with(statement, "ELSE ")) rest = 5;
        if (starts_with(statement, "IF(") && statement.back() != ')') {
            int depth = 0;
            for (std::size_t i = 2; i < statement.size(); ++i) {
                if (statement[i] == '(') ++depth;
                if (statement[i] == ')' && --depth == 0) {
                    if (i + 1 < statement.size() && is_blank(statement[i + 1])) rest = i + 2;
                    break;
                }
            }
        }
        if (rest != std::string::npos) {
            scan = statement.substr(rest);
            pos = 0;
            for_at = std::string::npos;
        }
    }
    return out;
}

TEST(ScannerAgreement, CodeAndUpperCasingAreThePreprocessors) {
    std::vector<std::string> lines = corpus();
    ASSERT_GT(lines.size(), 4000u);
    for (const std::string& line : lines) {
        std::string expected = preprocessor_code(line);
        EXPECT_EQ(preprocessed_code(line), expected) << line;
        // The scanner's tokens in front of the comment cover exactly that code.
        std::vector<Token> tokens = scan_line(line, Section::kCode);
        std::size_t code_end = 0;
        for (const Token& token : tokens)
            if (token.kind != TokenKind::kComment) code_end = token.end;
        EXPECT_EQ(code_end, expected.size()) << line;
    }
}

// Every byte value, at each place of an eight-byte word and behind a quote, upper-cased
// (or not) as the preprocessor does it.
TEST(ScannerAgreement, EveryByteIsUpperCasedAsThePreprocessorDoes) {
    for (int byte = 1; byte < 256; ++byte) {
        if (byte == '\n') continue;
        for (std::size_t place = 0; place < 9; ++place) {
            std::string line = "abcdefghijklmnopqrstuvwxyz{|}`@";
            line.insert(place, 1, static_cast<char>(byte));
            line += std::string(1, static_cast<char>(byte)) + "mixed Case 'q' \"in text\" end";
            EXPECT_EQ(preprocessed_code(line), preprocessor_code(line)) << byte << " at " << place;
        }
    }
}

TEST(ScannerAgreement, StatementsAreThePreprocessors) {
    for (const std::string& line : corpus()) {
        std::string code = preprocessed_code(line);
        std::vector<std::string> ours;
        for (const Statement& statement : code_statements(line))
            ours.push_back(code.substr(statement.begin, statement.end - statement.begin));
        // Text that a FOR( header's ';' became ',' in is compared as the translator has it.
        std::vector<std::string> theirs = preprocessor_statements(code);
        ASSERT_EQ(ours.size(), theirs.size()) << line;
        for (std::size_t k = 0; k < ours.size(); ++k) {
            std::string mine = ours[k];
            for (std::size_t i = 0; i < mine.size() && i < theirs[k].size(); ++i)
                if (mine[i] == ';' && theirs[k][i] == ',') mine[i] = ',';
            EXPECT_EQ(mine, theirs[k]) << line;
        }
    }
}

// One scanner kept from line to line (as a tool that reads a file keeps it) hands out
// the statements of each code line as code_statements cuts them, and none of a header
// line.
TEST(ScannerAgreement, ScannersStatementsAreCodeStatements) {
    LineScanner scanner;
    std::vector<Token> tokens;
    for (const std::string& line : corpus()) {
        tokens.clear();
        scanner.scan(line, Section::kCode, tokens);
        std::vector<Statement> expected = code_statements(line);
        ASSERT_EQ(scanner.statements().size(), expected.size()) << line;
        for (std::size_t k = 0; k < expected.size(); ++k) {
            EXPECT_EQ(scanner.statements()[k].begin, expected[k].begin) << line;
            EXPECT_EQ(scanner.statements()[k].end, expected[k].end) << line;
        }
        scanner.scan(line, Section::kHeader, tokens);
        EXPECT_TRUE(scanner.statements().empty()) << line;
    }
}

// Every byte but the blanks between tokens belongs to exactly one token, in line order,
// in either section.
TEST(ScannerAgreement, TokensCoverEveryByteOnce) {
    for (const std::string& line : corpus()) {
        for (Section section : {Section::kHeader, Section::kCode}) {
            std::size_t at = 0;
            for (const Token& token : scan_line(line, section)) {
                ASSERT_LE(at, token.begin) << line;
                ASSERT_LT(token.begin, token.end) << line;
                for (; at < token.begin; ++at) ASSERT_TRUE(is_blank(line[at])) << line << " at " << at;
                at = token.end;
            }
            ASSERT_LE(at, line.size()) << line;
            for (; at < line.size(); ++at) ASSERT_TRUE(is_blank(line[at])) << line << " at " << at;
        }
    }
}

}  // namespace
}  // namespace zq1c::syntax
