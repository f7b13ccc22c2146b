// The scanner held against the compiler itself: on every line of the example robots, of
// a corpus of generated programs and of a table of lines holding NUL bytes and carriage
// returns, the text the scanner reads, the code before a comment, the upper-casing and
// the statements it cuts must be the line store's and the preprocessor's own.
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
#include "syntax/file_lines.h"
#include "syntax/line_scanner.h"
#include "syntax/program_structure.h"
#include "syntax/statements.h"
#include "textlist/line_split.h"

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

// The texts of the lines of a file's bytes, as the line store reads them.
std::vector<std::string> compiler_texts(std::string_view bytes) {
    std::vector<std::string> out;
    split_loaded_lines(bytes, [&](LineSpan span) { out.emplace_back(bytes.substr(span.start, span.length)); });
    return out;
}

// The text the line store reads of one line's bytes (a line of the corpus, shorter than
// a piece).
std::string compiler_text(const std::string& line) { return compiler_texts(line).front(); }

// A line's text as the translator holds it: comment removed, then upper-cased.
std::string preprocessor_code(const std::string& text) {
    std::vector<char> buffer(text.begin(), text.end());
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

// Files whose lines hold NUL bytes and carriage returns.
std::vector<std::string> nul_and_cr_files() {
    return {
        "A=1\r",                                 // a carriage return at the end of the bytes
        "A=1\rB=2\n",                            // one in the middle
        "A=1\rB=2\rC=3 % x\n",                   // several: the text ends at the last
        "SAY \"a\rb\" % x\n",                    // inside a quoted text
        "A=1 % x\r\nB=2\r\n",                    // CR LF: the line end, the text whole
        "A=1\rB=2\r\n",                          // CR LF behind a lone one: the text up to the CR LF
        "\r}\r\nMAIN()\r\r\n",                    // a brace read behind a CR; CR CR LF
        "A=1\rB=2\r",                             // the same at the end of the bytes
        std::string("A=1\0\rB=2\n", 9),           // a NUL before a carriage return
        std::string("A=1\rB\0=2\rC\n", 11),       // a NUL behind one
        std::string("A=1\0B=2\r\n", 10),          // a NUL on a CR LF line
        "ROBOT \"R\"\r% lone\n",                  // a header line
        std::string("AUTHOR \"A\0B\"\n", 13),
        "@SHOTS=3\rX\n",                          // a macro definition
        "+moves.zqh\r% x\n",                      // an include line
        "MAIN()\r% note\n",                       // the code's first line, a function's header
        "TURN()\r{\n",                            // a brace the compiler does not read
        "}\r% x\n",                               // a block's end
        "IF(A>1) B=2\rC=3\n",                     // a governed statement
        "\r% nothing read\n",
        std::string("\0\0\r\r", 4),
    };
}

// The scanner on `line` against `text`, the compiler's text of it: the code, the
// statements, the tokens in front of the comment, the comment up to the text's end and
// the bytes behind it as one kUnread token.
void expect_read_as_the_compiler_reads(const std::string& line, const std::string& text) {
    std::string expected = preprocessor_code(text);
    EXPECT_EQ(preprocessed_code(line), expected) << line;
    std::vector<std::string> ours;
    for (const Statement& statement : code_statements(line))
        ours.push_back(expected.substr(statement.begin, statement.end - statement.begin));
    std::vector<std::string> theirs = preprocessor_statements(expected);
    ASSERT_EQ(ours.size(), theirs.size()) << line;
    for (std::size_t k = 0; k < ours.size(); ++k) {
        // Text that a FOR( header's ';' became ',' in is compared as the translator has it.
        std::string mine = ours[k];
        for (std::size_t i = 0; i < mine.size() && i < theirs[k].size(); ++i)
            if (mine[i] == ';' && theirs[k][i] == ',') mine[i] = ',';
        EXPECT_EQ(mine, theirs[k]) << line;
    }
    for (Section section : {Section::kHeader, Section::kCode}) {
        std::vector<Token> tokens = scan_line(line, section);
        std::size_t code_end = 0, read_end = 0;
        for (const Token& token : tokens) {
            if (token.kind == TokenKind::kUnread) {
                EXPECT_EQ(token.begin, text.size()) << line;
                EXPECT_EQ(token.end, line.size()) << line;
                EXPECT_EQ(&token, &tokens.back()) << line;
                continue;
            }
            if (token.kind != TokenKind::kComment) code_end = token.end;
            read_end = token.end;
        }
        if (section == Section::kCode) EXPECT_EQ(code_end, expected.size()) << line;
        EXPECT_LE(read_end, text.size()) << line;
        bool unread = !tokens.empty() && tokens.back().kind == TokenKind::kUnread;
        EXPECT_EQ(unread, text.size() < line.size()) << line;
    }
    EXPECT_LE(comment_begin(line), text.size()) << line;
}

TEST(ScannerAgreement, CodeUpperCasingAndStatementsAreThePreprocessors) {
    std::vector<std::string> lines = corpus();
    ASSERT_GT(lines.size(), 4000u);
    for (const std::string& line : lines) {
        ASSERT_LT(line.size(), static_cast<std::size_t>(limits::kMaxLine)) << line;
        expect_read_as_the_compiler_reads(line, compiler_text(line));
    }
}

// Lines holding NUL bytes and carriage returns, each file read by the line store and by
// the program model's lines. Only what stands in front of the first NUL, and then in
// front of the last carriage return, is the line's text; the scanner covers the rest with
// one kUnread token.
TEST(ScannerAgreement, TheTextEndsAtANulAndAtTheLastCarriageReturn) {
    for (const std::string& content : nul_and_cr_files()) {
        FileLines lines(content);
        std::vector<std::string> texts = compiler_texts(content);
        ASSERT_EQ(lines.count(), static_cast<int>(texts.size())) << content;
        for (int i = 0; i < lines.count(); ++i) {
            std::string line(lines.line(i));
            SCOPED_TRACE(content);
            const std::string& text = texts[static_cast<std::size_t>(i)];
            expect_read_as_the_compiler_reads(line, text);
            // The same text as a line of its own: a carriage return behind it, when it
            // holds one, ends what is read right there.
            std::string alone = text.find('\r') == std::string::npos ? text : text + "\r";
            EXPECT_EQ(opens_code(line), opens_code(alone));
            EXPECT_EQ(include_line(line).has_value(), include_line(alone).has_value());
        }
    }
}

// The lines the compiler reads as MAIN() and a '}' open and close a block, whatever
// stands behind their last carriage return.
TEST(ScannerAgreement, ABlockBehindCarriageReturns) {
    FileLines lines("ROBOT \"R\"\nMAIN()\r% note\n{\n  STEP\n}\r% x\n");
    std::vector<ProgramFile> files = {{&lines}};
    EXPECT_EQ(code_starts(files), std::vector<int>{1});
    std::vector<Block> blocks = brace_blocks(lines, 1);
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0].kind, BlockKind::kMain);
    EXPECT_EQ(blocks[0].header_line, 1);
    EXPECT_EQ(blocks[0].close_line, 4);
    std::vector<Token> tokens = scan_line(lines.line(4), Section::kCode);
    ASSERT_EQ(tokens.size(), 2u);
    EXPECT_EQ(tokens[0].kind, TokenKind::kBrace);
    EXPECT_EQ(tokens[1].kind, TokenKind::kUnread);
    EXPECT_EQ(tokens[1].text(lines.line(4)), "\r% x");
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
            EXPECT_EQ(preprocessed_code(line), preprocessor_code(compiler_text(line))) << byte << " at " << place;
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
    std::vector<std::string> lines = corpus();
    for (const std::string& content : nul_and_cr_files()) {
        FileLines file(content);
        for (int i = 0; i < file.count(); ++i) lines.emplace_back(file.line(i));
    }
    for (const std::string& line : lines) {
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
