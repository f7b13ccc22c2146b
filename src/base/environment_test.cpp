// Tests of reading and writing in pieces where an environment offers only whole files:
// the file is read once, whole, and written once, on close.
#include "base/environment.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace zq1c;

namespace {

// Whole files only, counting what is asked of it.
class WholeFiles : public zq1c::Environment {
public:
    std::map<std::string, std::string> files;
    int reads = 0;
    int writes = 0;
    bool refuse_writes = false;

    bool read_file(const std::string& name, std::string& bytes) override {
        ++reads;
        auto found = files.find(name);
        if (found == files.end()) return false;
        bytes = found->second;
        return true;
    }
    bool write_file(const std::string& name, std::string_view bytes, bool) override {
        ++writes;
        if (refuse_writes) return false;
        files[name] = std::string(bytes);
        return true;
    }
    std::string file_identity(const std::string& name) override { return name; }
    void print(std::string_view) override {}
};

TEST(EnvironmentPieces, ReadingGoesThroughReadFile) {
    WholeFiles env;
    env.files["A"] = "abcdefg";
    EXPECT_EQ(env.open_input("missing"), nullptr);
    auto input = env.open_input("A");
    ASSERT_NE(input, nullptr);
    char buffer[4];
    std::string read;
    for (std::size_t count; (count = input->read(buffer, sizeof buffer)) > 0;) read.append(buffer, count);
    EXPECT_EQ(read, "abcdefg");
    EXPECT_FALSE(input->failed());
    EXPECT_EQ(env.reads, 2);
}

TEST(EnvironmentPieces, WritingGoesThroughWriteFileOnClose) {
    WholeFiles env;
    auto output = env.open_output("B");
    ASSERT_NE(output, nullptr);
    EXPECT_TRUE(output->write("one "));
    EXPECT_TRUE(output->write("two"));
    EXPECT_EQ(env.writes, 0);  // nothing shows before the close
    EXPECT_TRUE(output->close());
    EXPECT_EQ(env.writes, 1);
    EXPECT_EQ(env.files["B"], "one two");

    env.refuse_writes = true;
    auto refused = env.open_output("C");
    EXPECT_TRUE(refused->write("x"));
    EXPECT_FALSE(refused->close());

    auto abandoned = env.open_output("D");  // never closed: never written
    abandoned->write("y");
    abandoned.reset();
    EXPECT_EQ(env.files.count("D"), 0u);
}

}  // namespace
