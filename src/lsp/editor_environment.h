// The world of a compile in the editor: open documents stand in for their files, other
// files are read from disk, and whatever the compile writes stays in memory. The compile
// runs as if started in the program's folder, as a user would run zq1c there: names
// without a folder are found in it.
#pragma once

#include <string>
#include <vector>

#include "lsp/document_store.h"
#include "zq1c.h"

namespace lsp {

class EditorEnvironment : public zq1c::MemoryEnvironment {
public:
    struct Read {
        std::string path;  // the file that was read
        std::string text;
    };

    // `folder`: the program's folder with its trailing '/', or empty.
    EditorEnvironment(const DocumentStore& documents, std::string folder)
        : documents_(documents), folder_(std::move(folder)) {}

    bool read_file(const std::string& name, std::string& bytes) override;
    std::string file_identity(const std::string& name) override;

    // Every successful read in order: the source first, then each include file.
    const std::vector<Read>& reads() const { return reads_; }

private:
    std::string path_of(const std::string& name) const;

    const DocumentStore& documents_;
    std::string folder_;
    std::vector<Read> reads_;
};

}  // namespace lsp
