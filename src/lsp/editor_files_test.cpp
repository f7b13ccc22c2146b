// The editor packages list the command words and registers again, in the TextMate
// grammar and in the Vim syntax file: both must keep to the compiler's command table
// and register page.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "language/code_bytes.h"
#include "lsp/json_rpc.h"
#include "lsp/language_facts.h"
#include "lsp/semantic_tokens.h"

using namespace zq1c;

namespace lsp {
namespace {

// Compares the word lists in the editor packages with the compiler's and the server's own tables.
// Each test reads a package file, picks the words out by regular expression or JSON key, and
// compares them as sets, so order and repeats do not matter but a missing or extra word fails. The
// patterns follow the exact layout of the package files, so a change of layout there needs a
// change here. A file that cannot be opened fails the test by its path.
std::string read(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    EXPECT_TRUE(in.good() || in.eof()) << path;
    return text.str();
}

// Each character of `separators` separates on its own, and empty pieces are dropped: A\|B split at
// backslash and bar gives A and B.
std::set<std::string> split(const std::string& text, const std::string& separators) {
    std::set<std::string> words;
    std::string word;
    // The separator added at the end flushes the last word, so `separators` must not be empty.
    for (char c : text + separators[0]) {
        if (separators.find(c) == std::string::npos) {
            word += c;
        } else if (!word.empty()) {
            words.insert(word);
            word.clear();
        }
    }
    return words;
}

std::set<std::string> table_commands() {
    std::vector<std::string> words = command_words();
    return {words.begin(), words.end()};
}

std::set<std::string> page_registers() {
    std::set<std::string> names;
    for (const Register& entry : kRegisters) names.insert(std::string(1, entry.name));
    return names;
}

TEST(EditorFiles, TheGrammarKnowsEveryCommandAndRegister) {
    json grammar = json::parse(read(ZQ1C_GRAMMAR_FILE));
    const json& repository = grammar.at("repository");
    std::smatch found;
    // Kept in a named string because `found` points into it after the search.
    std::string command = repository.at("command").at("begin");
    // From (?i:(A|B)) this captures A|B. It is asserted, as the next line needs the capture.
    ASSERT_TRUE(std::regex_search(command, found, std::regex(R"(\(\?i:\(([A-Z|]+)\)\))")));
    EXPECT_EQ(split(found[1], "|"), table_commands());

    std::string registers;
    // Patterns without a name count as unnamed; if none matches, the string stays empty and the
    // assertion below fails.
    for (const json& pattern : repository.at("operand").at("patterns"))
        if (pattern.value("name", "") == "variable.language.register.zq1") registers = pattern.at("match");
    // The class must list its letters one by one: a range such as A-Z holds a hyphen, which this
    // does not match.
    ASSERT_TRUE(std::regex_search(registers, found, std::regex(R"(\(\?i:\[([A-Z]+)\]\))")));
    std::set<std::string> letters;
    for (char c : std::string(found[1])) letters.insert(std::string(1, c));
    EXPECT_EQ(letters, page_registers());
}

TEST(EditorFiles, TheVimSyntaxKnowsEveryCommandAndRegister) {
    std::istringstream syntax(read(ZQ1C_VIM_SYNTAX_FILE));
    std::set<std::string> commands, registers;
    std::smatch found;
    for (std::string line; std::getline(syntax, line);) {
        // The whole line must match, and words may be spread over several such lines, which are
        // merged.
        if (std::regex_match(line, found, std::regex(R"(syntax keyword zq1Command (.*))")))
            commands.merge(split(found[1], " "));
        else if (std::regex_match(line, found, std::regex(R"(syntax match zq1Command "\\<\\%\((.*)\\\)\\>")")))
            commands.merge(split(found[1], "\\|"));
        else if (std::regex_match(line, found, std::regex(R"(syntax keyword zq1Register (.*))")))
            registers.merge(split(found[1], " "));
    }
    EXPECT_EQ(commands, table_commands());
    EXPECT_EQ(registers, page_registers());
}

// VS Code knows the protocol's own token types; every other type of the server's legend
// must be declared by the package, or VS Code drops those tokens.
TEST(EditorFiles, TheVsCodePackageDeclaresTheServersOwnTokenTypes) {
    const std::set<std::string> protocol_types = {
        "namespace", "type", "class", "enum", "interface", "struct", "typeParameter", "parameter",
        "variable", "property", "enumMember", "event", "function", "method", "macro", "keyword",
        "modifier", "comment", "string", "number", "regexp", "operator", "decorator", "label"};
    json manifest = json::parse(read(ZQ1C_VSCODE_MANIFEST));
    std::set<std::string> declared;
    for (const json& type : manifest["contributes"]["semanticTokenTypes"]) declared.insert(type["id"]);
    std::set<std::string> own;
    for (std::string_view type : kSemanticTypeNames)
        if (!protocol_types.count(std::string(type))) own.insert(std::string(type));
    // Equality works both ways: a declared type the server does not use fails as well.
    EXPECT_EQ(declared, own);
    // Pins the list itself, so a new type of the server's own must be added here too.
    EXPECT_EQ(own, (std::set<std::string>{"command", "register", "array", "textReference"}));
}

}  // namespace
}  // namespace lsp
