// The warning table: codes in order and unique, every entry complete, the explanation
// composed from it, and the README and docs/warnings.md listing every code.
#include "language/warnings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

namespace zq1c {
namespace {

// A path that cannot be opened gives "" instead of a failure here, so a missing README or docs
// file shows up as every code not found.
std::string read_whole(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(WarningTable, CodesAscendAndEveryEntryIsComplete) {
    // Starting from 0 with a strict greater-than demands positive numbers, and the one comparison
    // covers order and uniqueness together.
    int previous = 0;
    std::set<std::string> names;
    for (const WarningEntry& entry : warning_table()) {
        EXPECT_GT(entry.number, previous);
        previous = entry.number;
        EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
        EXPECT_NE(*entry.title, '\0');
        EXPECT_NE(*entry.cause, '\0');
        EXPECT_NE(*entry.example, '\0');
        // Compares addresses, not contents: the lookup has to hand back the table's own element,
        // so number, code and entry make a full round trip.
        EXPECT_EQ(find_warning_code(warning_code(entry.number)), &entry);
    }
    EXPECT_EQ(find_warning_code("w116"), find_warning(116));
    // No digits, a letter behind the digits and the wrong leading letter each have to give
    // nullptr.
    EXPECT_EQ(find_warning_code("W"), nullptr);
    EXPECT_EQ(find_warning_code("W99x"), nullptr);
    EXPECT_EQ(find_warning_code("E116"), nullptr);
}

TEST(WarningTable, ExplanationNamesCodeLevelAndPrograms) {
    std::string text = explain_warning("W116");
    // rfind with position 0 matches only at the start, so this is a prefix test.
    EXPECT_EQ(text.rfind("W116 (self-assignment): a variable assigned to itself\n\n", 0), 0u) << text;
    EXPECT_NE(text.find("On by default.\n"), std::string::npos);
    EXPECT_NE(text.find("\nThis program gets it:\n\n    ROBOT \"R\"\n"), std::string::npos);
    EXPECT_NE(text.find("\nFixed:\n\n    ROBOT \"R\"\n"), std::string::npos);
    EXPECT_EQ(explain_warning("W1"), "");
}

TEST(WarningTable, TheReadmeAndTheDocsListEveryCode) {
    std::string readme = read_whole(ZQ1C_README);
    std::string docs = read_whole(std::string(ZQ1C_SOURCE_DIR) + "/../docs/warnings.md");
    for (const WarningEntry& entry : warning_table()) {
        std::string code = warning_code(entry.number);
        EXPECT_NE(readme.find("| " + code + " | " + (entry.on_by_default ? "yes" : "no") + " |"), std::string::npos) << code;
        // Anchor and heading must stand on adjoining lines with exactly this spacing.
        EXPECT_NE(docs.find("<a id=\"" + code + "\"></a>\n## " + code + " " + entry.name + "\n"), std::string::npos) << code;
    }
}

}  // namespace
}  // namespace zq1c
