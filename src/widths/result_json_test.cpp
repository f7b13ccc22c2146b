// The one list of fields by which a compile's Request and Result cross to the 16-bit
// compiler and back (result_json.h) must name every field that zq1c.h declares: a field
// added there and forgotten here would silently not cross.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

namespace widths {
namespace {

std::string read(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    EXPECT_TRUE(in.good() || in.eof()) << path;
    return text.str();
}

// The member names of `struct NAME { ... };` in a header.
std::vector<std::string> members(const std::string& header, const std::string& name) {
    std::smatch body;
    EXPECT_TRUE(std::regex_search(header, body, std::regex("struct " + name + " \\{([^]*?)\\n\\};"))) << name;
    std::vector<std::string> out;
    static const std::regex member(R"(\n\s+[\w:<>, *]+?\s*(\w+)(?: = [^;]*)?;)");
    std::string text = body[1];
    for (auto it = std::sregex_iterator(text.begin(), text.end(), member); it != std::sregex_iterator(); ++it)
        out.push_back((*it)[1]);
    return out;
}

std::vector<std::string> listed(const std::string& list, const std::string& name) {
    std::smatch fields;
    EXPECT_TRUE(std::regex_search(list, fields, std::regex("NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE\\(" + name +
                                                           ", ([^)]*)\\)")))
        << name;
    std::vector<std::string> out;
    std::string text = fields[1];
    static const std::regex field(R"(\w+)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), field); it != std::sregex_iterator(); ++it)
        out.push_back((*it)[0]);
    return out;
}

TEST(ResultJson, TheListOfFieldsNamesEveryFieldOfTheRequestAndTheResult) {
    std::string header = read(std::string(ZQ1C_SOURCE_DIR) + "/zq1c.h") +
                         read(std::string(ZQ1C_SOURCE_DIR) + "/base/options.h");
    std::string list = read(std::string(ZQ1C_SOURCE_DIR) + "/widths/result_json.h");
    for (const char* name : {"Options", "Request", "SourcePlace", "ColumnSpan", "ErrorNote", "CompileError", "ProgramFile",
                             "Name", "Macro", "Statement", "SourceMapEntry", "Result"}) {
        std::vector<std::string> declared = members(header, name);
        EXPECT_FALSE(declared.empty()) << name;
        EXPECT_EQ(listed(list, name), declared) << name;
    }
}

}  // namespace
}  // namespace widths
