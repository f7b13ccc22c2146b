// file: URIs and paths, both ways.
#include "lsp/uri.h"

#include <gtest/gtest.h>

namespace lsp {
namespace {

// Checks the conversion between file URIs and paths, first in both directions on URIs already in
// the form uri_of_path writes, then one way on looser spellings, together with which URIs count as
// files.
TEST(Uri, TurnsFileUrisIntoPathsAndBack) {
    struct Case {
        const char* uri;
        const char* path;
    };
    const Case cases[] = {
        {"file:///robots/HUNTER.ZQ1", "/robots/HUNTER.ZQ1"},
        {"file:///my%20robots/a%25b.zqh", "/my robots/a%b.zqh"},
        {"file:///r/%C3%A9t%C3%A9.ZQ1", "/r/\xC3\xA9t\xC3\xA9.ZQ1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(path_of_uri(c.uri), c.path);
        EXPECT_EQ(uri_of_path(c.path), c.uri);
    }
}

TEST(Uri, ReadsTheVariantsThatClientsSend) {
    EXPECT_EQ(path_of_uri("FILE://localhost/r/A.ZQ1"), "/r/A.ZQ1");
    // The escaped colon has to be decoded before the drive letter is recognised, and only then
    // does the leading slash go.
    EXPECT_EQ(path_of_uri("file:///c%3A/robots/A.ZQ1"), "c:/robots/A.ZQ1");
    EXPECT_EQ(path_of_uri("file:///r/A.ZQ1?x#y"), "/r/A.ZQ1");
    // A malformed escape is kept as text instead of rejecting the whole URI.
    EXPECT_EQ(path_of_uri("file:///r/bad%zz"), "/r/bad%zz");
    EXPECT_EQ(path_of_uri("untitled:Untitled-1"), "");
    EXPECT_EQ(path_of_uri("file:"), "");
    EXPECT_EQ(path_of_uri("file:R.ZQ1"), "");
    EXPECT_TRUE(is_file_uri("file:///r/A.ZQ1"));
    EXPECT_TRUE(is_file_uri("FILE://localhost/r/A.ZQ1"));
    EXPECT_FALSE(is_file_uri("file:R.ZQ1"));
    EXPECT_FALSE(is_file_uri("untitled:Untitled-1"));
}

}  // namespace
}  // namespace lsp
