// The playground's file store refuses the writes a disk refuses, so that the page and the
// command line give the same report.
#include "memory_files.h"

#include <gtest/gtest.h>

namespace playground {
namespace {

// Exercises the store through its public calls, with a fresh store for each case and test so that
// nothing carries over. The table of writes puts files in first, tries one write and then checks
// the outcome three ways: the returned flag, the bytes that read back and the list of written
// files. The other tests cover the spelling of names and the order of that list.
TEST(MemoryFiles, WritesWhereTheDiskWouldAndNowhereElse) {
    struct Case {
        const char* why;
        std::vector<const char*> present;  // files already in the store
        const char* written;
        bool accepted;
    } cases[] = {
        {"a new file in the working folder", {"R.ZQ1"}, "R.ZQ0", true},
        {"a file replaced", {"R.ZQ1", "R.ZQ0"}, "R.ZQ0", true},
        {"a folder at the name", {"R.ZQ1", "R.ZQ0/keep"}, "R.ZQ0", false},
        {"a folder at the name, spelt otherwise", {"R.ZQ1", "R.ZQ0/keep"}, "./R.ZQ0", false},
        {"a folder deeper at the name", {"sub/R.ZQ1", "sub/R.lst/a/b"}, "sub/R.lst", false},
        {"beside the source in its folder", {"sub/R.ZQ1"}, "sub/R.ZQ0", true},
        {"in a folder that is not there", {"R.ZQ1"}, "none/R.ZQ0", false},
        {"beneath a file", {"R.ZQ1", "sub"}, "sub/R.ZQ0", false},
        {"beneath a file further up", {"a/b", "a/c/R.ZQ1"}, "a/b/c/R.ZQ0", false},
        {"a name that sorts beside a folder", {"R.ZQ0-old/keep"}, "R.ZQ0", true},
        {"the working folder itself", {"R.ZQ1"}, ".", false},
        {"above the working folder", {"R.ZQ1"}, "../R.ZQ0", true},
        {"an absolute folder", {"R.ZQ1"}, "/tmp/R.ZQ0", true},
        {"a name ending in a slash", {"R.ZQ1"}, "R.ZQ0/", false},
    };
    for (const Case& c : cases) {
        MemoryFiles files;
        for (const char* name : c.present) files.add(name, "old");
        EXPECT_EQ(files.write_file(c.written, "new", true), c.accepted) << c.why;
        std::string bytes;
        // Files put in beforehand hold "old", so reading "new" proves that this very write landed.
        // After a refused write the read must either fail or give the old bytes.
        EXPECT_EQ(files.read_file(c.written, bytes) && bytes == "new", c.accepted) << c.why;
        // Files put in by add are not counted as written, so an accepted write leaves one entry
        // even where it replaced a file.
        EXPECT_EQ(files.written().size(), c.accepted ? 1u : 0u) << c.why;
    }
}

TEST(MemoryFiles, ReadsAFileByAnySpellingAndNoFolder) {
    MemoryFiles files;
    files.add("inc/PART.ZQH", "A = 1\n");
    std::string bytes;
    // The ".." folds the first "inc" away and the "." is dropped, which leaves inc/PART.ZQH.
    EXPECT_TRUE(files.read_file("inc/../inc/./PART.ZQH", bytes));
    EXPECT_EQ(bytes, "A = 1\n");
    EXPECT_FALSE(files.read_file("inc", bytes));
    EXPECT_EQ(files.file_identity("./inc//PART.ZQH"), files.file_identity("inc/PART.ZQH"));
    EXPECT_EQ(files.file_identity("inc"), "");
}

TEST(MemoryFiles, KeepsEachWrittenFileOnceInTheOrderOfFirstWriting) {
    MemoryFiles files;
    ASSERT_TRUE(files.write_file("R.lst", "1", true));
    ASSERT_TRUE(files.write_file("R.ZQ0", "2", true));
    ASSERT_TRUE(files.write_file("R.lst", "3", true));
    // An ASSERT, because the indexing below would run past the end of a shorter list.
    ASSERT_EQ(files.written().size(), 2u);
    // The second write of R.lst changes the bytes of its first entry and does not move it behind
    // R.ZQ0.
    EXPECT_EQ(files.written()[0], std::make_pair(std::string("R.lst"), std::string("3")));
    EXPECT_EQ(files.written()[1].first, "R.ZQ0");
}

}  // namespace
}  // namespace playground
