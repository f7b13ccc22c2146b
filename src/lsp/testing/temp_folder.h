// A fresh folder for a test's files, removed with its contents at the end.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "lsp/uri.h"

namespace lsp::testing {

class TempFolder {
public:
    TempFolder() {
        // mkdtemp overwrites the six X's in place, so it needs a writable string, which then holds
        // the real path.
        std::string pattern = (std::filesystem::temp_directory_path() / "zq1c-lsp-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempFolder() {
        // With an error code remove_all reports failure instead of throwing, which a destructor
        // must not do.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would delete the folder while the other object still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string file(const std::string& name) const { return path_ + "/" + name; }
    std::string uri(const std::string& name) const { return uri_of_path(file(name)); }
    void write(const std::string& name, const std::string& text) const {
        // Binary mode keeps "\r\n" and "\n" exactly as the test wrote them.
        std::ofstream(file(name), std::ios::binary) << text;
    }

private:
    std::string path_;
};

}  // namespace lsp::testing
