// The formatter on every robot the project holds: the examples, the editor's test
// programs and the fuzzer's seed programs. Each file is formatted with its proof; what
// is formatted formats to itself; a scrambled copy (indentation stripped, blank lines
// and ignorable blanks added, as clang-format's messUp does) formats to the same text.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "format/format.h"
#include "syntax/file_lines.h"
#include "syntax/line_scanner.h"
#include "zq1c.h"

namespace {

namespace fs = std::filesystem;
using zq1c::format::FormatResult;
using zq1c::format::Verdict;

std::string read_text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The files of a folder by the names a compile asks for them: folder + name.
zq1c::MemoryEnvironment folder_files(const fs::path& folder) {
    zq1c::MemoryEnvironment files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file()) files.files[entry.path().string()] = read_text(entry.path());
    return files;
}

FormatResult format_file(const fs::path& path, const std::string& text, zq1c::MemoryEnvironment& files) {
    zq1c::format::FormatRequest request;
    request.source_name = path.string();
    request.text = text;
    return zq1c::format::format_source(request, files);
}

// Blanks where the language ignores them, as formatted text has them: no indentation,
// every run of blanks between two tokens made longer (but not the one space behind DEF,
// which the array's name begins behind, and those between a header line's values),
// blanks at the ends of lines without a comment, and every blank line made a run of
// them. Lines the formatter keeps as written (macros, include lines, bytes the scanner
// does not know) stay as they are.
std::string scramble(const std::string& text, unsigned seed) {
    using zq1c::syntax::TokenKind;
    std::mt19937 random(seed);
    zq1c::syntax::FileLines lines(text);
    std::string out;
    bool in_code = false;
    for (int i = 0; i < lines.count(); ++i) {
        std::string_view line = lines.line(i);
        if (i + 1 == lines.count() && line.empty()) break;
        auto section = in_code ? zq1c::syntax::Section::kCode : zq1c::syntax::Section::kHeader;
        if (zq1c::syntax::opens_code(line)) in_code = true;
        std::vector<zq1c::syntax::Token> tokens = zq1c::syntax::scan_line(line, section);
        if (tokens.empty()) {
            out += std::string(1 + random() % 3, '\n');
            continue;
        }
        bool kept = std::any_of(tokens.begin(), tokens.end(), [](const zq1c::syntax::Token& t) {
            return t.kind == TokenKind::kMacroUse || t.kind == TokenKind::kMacroDefinition ||
                   t.kind == TokenKind::kIncludeMark || t.kind == TokenKind::kOther ||
                   t.kind == TokenKind::kUnread;
        });
        if (kept) {
            out += std::string(line) + "\n";
            continue;
        }
        std::string scrambled;
        for (std::size_t k = 0; k < tokens.size(); ++k) {
            if (k > 0) {
                std::string_view gap = line.substr(tokens[k - 1].end, tokens[k].begin - tokens[k - 1].end);
                bool after_def = tokens[k - 1].kind == TokenKind::kStructure && tokens[k - 1].text(line) == "DEF";
                // A header line's values (an IMAGE's digits) stay as written.
                bool value = section == zq1c::syntax::Section::kHeader && k > 1 && tokens[k].kind != TokenKind::kComment;
                scrambled += gap;
                if (!gap.empty() && !after_def && !value) scrambled += std::string(random() % 3, ' ');
            }
            scrambled += tokens[k].text(line);
        }
        if (tokens.back().kind != TokenKind::kComment && random() % 3 == 0) scrambled += "   ";
        out += scrambled + "\n";
    }
    return out;
}

std::vector<fs::path> robot_files() {
    std::vector<fs::path> found;
    for (const char* folder : {ZQ1C_EXAMPLES_DIR, ZQ1C_EDITOR_TESTS_DIR, ZQ1C_FUZZ_PROGRAMS_DIR})
        for (const auto& entry : fs::directory_iterator(folder)) {
            std::string name = entry.path().filename().string();
            if (!entry.is_regular_file() || name.find(".js") != std::string::npos ||
                name.find(".json") != std::string::npos)
                continue;
            found.push_back(entry.path());
        }
    std::sort(found.begin(), found.end());
    return found;
}

TEST(Corpus, EveryRobotIsProvenOrLeftAsItWasAndFormattedTextIsAFixedPoint) {
    int files = 0, formatted = 0, changed = 0, not_compiled = 0;
    for (const fs::path& path : robot_files()) {
        SCOPED_TRACE(path.string());
        zq1c::MemoryEnvironment environment = folder_files(path.parent_path());
        std::string text = read_text(path);
        FormatResult once = format_file(path, text, environment);
        ++files;
        // The project's robots hold no trap that the proof would refuse.
        EXPECT_NE(once.verdict, Verdict::kRefused) << once.line << ": " << once.message;
        if (once.verdict == Verdict::kNotCompiled) {
            ++not_compiled;
            EXPECT_EQ(once.text, text);
            continue;
        }
        ++formatted;
        changed += once.changed;
        FormatResult again = format_file(path, once.text, environment);
        EXPECT_EQ(again.verdict, Verdict::kFormatted) << again.line << ": " << again.message;
        EXPECT_EQ(again.text, once.text);
    }
    // The examples and the editor's samples compile; the seeds of the fuzzer mostly do.
    EXPECT_GE(files, 300);
    EXPECT_GE(formatted, files / 4);
    EXPECT_GT(changed, 0);
    std::cout << files << " robots: " << formatted << " formatted (" << changed << " changed), " << not_compiled
              << " do not compile\n";
}

TEST(Corpus, AScrambledRobotFormatsToTheFormattedOriginal) {
    int checked = 0;
    unsigned seed = 1;
    for (const fs::path& path : robot_files()) {
        SCOPED_TRACE(path.string());
        zq1c::MemoryEnvironment environment = folder_files(path.parent_path());
        FormatResult original = format_file(path, read_text(path), environment);
        if (original.verdict != Verdict::kFormatted) continue;
        std::string messed = scramble(original.text, seed++);
        FormatResult formatted = format_file(path, messed, environment);
        EXPECT_EQ(formatted.verdict, Verdict::kFormatted) << formatted.line << ": " << formatted.message;
        EXPECT_EQ(formatted.text, original.text) << "scrambled:\n" << messed;
        ++checked;
    }
    EXPECT_GE(checked, 100);
}

}  // namespace
